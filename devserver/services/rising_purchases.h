// How often a player bought each group of rising prices today: the shop's ladders and the day's battles.
#pragma once

#include "devserver/core/call.h"
#include "master/enums/shop.h"

namespace velmora::devserver {

struct RisingPurchaseCount {
  int64_t id = 0;
  RisingPurchaseTableGroupType groupId{};
  int32_t count = 0;
  DateTime day;
  VELMORA_FIELDS(id, groupId, count, day)
};

// Starts again from 0 on a new game day.
RisingPurchaseCount& TodaysCount(Player player, RisingPurchaseTableGroupType group);

}  // namespace velmora::devserver
