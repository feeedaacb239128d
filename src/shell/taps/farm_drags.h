// One stroke over the farms harvests or waters all that it passes, with one request.
#pragma once

#include "scene/garden_player_input.h"

namespace velmora {

// Null unless the drag begins on a ripe plot or a dry one.
std::shared_ptr<TapTracker> StartFarmDrag(GardenPlayerInput& input, Vec2 basePosition);

}  // namespace velmora
