// What a seed grows into, and how well.
#pragma once

#include "devserver/core/call.h"
#include "master/tables/farm.h"

namespace velmora::devserver {

// Starts a planting. Its crop is drawn from those outcomes of the seed whose conditions the garden meets.
void Sow(Garden garden, UserFarmInfo& farm, int64_t seedId);

// Works out the nature, quality and yield anew, from the garden, the waterings and the fertilizers so far.
void Assess(Garden garden, UserFarmInfo& farm);

// Marks a planting whose time has come as waiting for harvest.
void Ripen(UserFarmInfo& farm);

}  // namespace velmora::devserver
