// What the partner of a shared garden reads on the timeline about what the player did there.
#pragma once

#include "devserver/core/call.h"
#include "master/enums/api_function_code.h"

namespace velmora::devserver {

// Notes the call in the garden's timeline when the garden is shared; `optionalValue` names the row acted on.
void AddApiAction(Garden garden, Player actor, ApiFunctionCode code, int64_t optionalValue = 0);

}  // namespace velmora::devserver
