// Which kind of field object answers a tap with what.
#pragma once

#include "scene/garden_player_input.h"

namespace velmora {

// False when the object lets the tap through to the next one under the finger.
bool DispatchTap(GardenPlayerInput& input, const FieldHit& hit, Vec2 trackPosition, bool isIgnoreGardenAvatar);

}  // namespace velmora
