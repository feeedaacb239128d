// What a harvest earns in the collection events that are running.
#pragma once

#include "devserver/core/call.h"
#include "master/item.h"

namespace velmora::devserver {

// Records the points of each running harvest event in the player's point history, raised by the worn pieces' bonus,
// and answers them as event-point items for the harvest's answer. They are counted by the event, not kept as goods.
std::vector<ItemMI> EarnHarvestPoints(Garden garden, int32_t cropCount);

}  // namespace velmora::devserver
