// What a successful answer does to the app before its caller sees it.
#pragma once

#include "server/api/request.h"

namespace velmora::APIConnection {

// Merges the user data, brings the screen up to date, and runs the quest results and the notifications, those of the
// answers kept by KeepNewsOf first.
void ApplyResponse(const VelmoraApiResponse& response, const RequestOptions& options);
// An answer that comes to a call given up is not applied, but the server sends its notifications only once: they go
// with the next answer that is applied to the user whom the call was made for, as if they had come with it.
void KeepNewsOf(const VelmoraApiResponse& response, int64_t userId);

}  // namespace velmora::APIConnection
