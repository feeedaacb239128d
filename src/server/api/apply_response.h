// What a successful answer does to the app before its caller sees it.
#pragma once

#include "server/api/request.h"

namespace velmora::APIConnection {

// Merges the user data, brings the screen up to date, and runs the quest results and the notifications.
void ApplyResponse(const VelmoraApiResponse& response, const RequestOptions& options);

}  // namespace velmora::APIConnection
