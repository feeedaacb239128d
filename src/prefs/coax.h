// Which of a partner's requests for presents have been seen, and which were fulfilled.
#pragma once

#include "master/item.h"
#include "prefs/json_key.h"
#include "rules/coax_unit.h"

namespace velmora::LocalPrefsUtil::Coax {

constexpr JsonListKey<CoaxUnit> ReceivedCoaxUnitList(int64_t userGardenId) {
  return {{"coax/receivedCoaxUnitList_{}", userGardenId}};
}
void AddReceivedCoaxUnit(int64_t userGardenId, const UserCoaxInfo& userCoax);
// A gacha box id below 1 stands for every box.
void RemoveReceivedCoaxUnit(int64_t userGardenId, CoaxType coaxType, int64_t gachaBoxId, ItemType itemType,
                            int64_t itemId);
void RemoveReceivedCoaxUnitList(int64_t userGardenId, CoaxType coaxType, int64_t gachaBoxId, ItemType itemType,
                                const std::vector<int64_t>& itemIdList);

constexpr JsonListKey<ItemMI> CompletedItemMIList(int64_t shareUserId) {
  return {{"coax/completedItemMIList_{}", shareUserId}};
}
// Items are compared without their counts.
void AddCompletedItemMIList(int64_t shareUserId, const ItemMI& item);
void RemoveCompletedItemMIList(int64_t shareUserId, const ItemMI& item);

}  // namespace velmora::LocalPrefsUtil::Coax
