// A tap on a plot plants, harvests, waters or opens the farm window, as the plot needs.
#pragma once

#include "scene/garden_player_input.h"

namespace velmora {

void OnClickGardenFarm(GardenPlayerInput& input, const std::shared_ptr<GardenFarmProperty>& plot, Vec2 trackPosition);

}  // namespace velmora
