/*
 * Finds or adds the player's row for a price group and zeroes its count when the stored day
 * differs from the start of today, which it records in passing.
 */
#include "devserver/services/rising_purchases.h"

#include "records/qen_env.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {

RisingPurchaseCount& TodaysCount(Player player, RisingPurchaseTableGroupType group) {
  RisingPurchaseCount* bought = player.All<RisingPurchaseCount>().Find(&RisingPurchaseCount::groupId, group);
  if (!bought) bought = &player.All<RisingPurchaseCount>().Add({.groupId = group});
  const DateTime today = DateTimeExtends::GetStartOfDay(QenEnv::Now());
  if (std::exchange(bought->day, today) != today) bought->count = 0;
  return *bought;
}

}  // namespace velmora::devserver
