// A tap on a plot plants, harvests, waters or opens the farm window, as the plot needs.
#pragma once

#include "garden/scene/garden_player_input.h"

namespace velmora {

void OnClickGardenFarm(GardenPlayerInput& input, const std::shared_ptr<GardenFarmProperty>& plot, Vec2 trackPosition);

// Asks first where the harvest would take what the partner's quests need, unless the player has switched that off.
Observable<bool> ConfirmHarvest(std::vector<int64_t> userFarmIdList);

}  // namespace velmora
