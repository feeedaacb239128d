// What a harvest earns in the collection events that are running.
#pragma once

#include "devserver/core/call.h"
#include "master/item.h"
#include "master/tables/farm.h"

namespace velmora::devserver {

// What `count` crops of one harvest earn in an event: the crop's base points, times the factors of its rarity and its
// quality (those of a crop that takes over six hours to grow for such a crop), for the count that the caps leave,
// raised by the worn pieces' bonus in percent.
int32_t HarvestPointsOf(const CropMB& crop, QualityType quality, int32_t count, float bonusPercent);

// Records the points of each running harvest event in the player's point history, and answers them as event-point
// items for the harvest's answer. They are counted by the event, not kept as goods.
std::vector<ItemMI> EarnHarvestPoints(Garden garden, const CropMB& crop, QualityType quality, int32_t count);

}  // namespace velmora::devserver
