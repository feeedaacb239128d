// What the partner of a shared garden reads on the timeline about what the player did there.
#pragma once

#include <string>

#include "devserver/core/call.h"
#include "master/enums/api_function_code.h"

namespace velmora::devserver {

// Notes the call in the garden's timeline when the garden is shared; `optionalValue` names the row acted on. Returns
// the entry, or an empty one when there is no partner to read it.
UserTimelineInfo AddApiAction(Garden garden, Player actor, ApiFunctionCode code, int64_t optionalValue = 0,
                              std::string message = {});

}  // namespace velmora::devserver
