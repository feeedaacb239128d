/*
 * Keeps two JSON lists on the device, one for each garden and one for each sharing user. A key
 * object holds just a name, so every change reads the whole list from the store, edits the copy
 * and writes it back. Both ways of adding look for an equal entry first, so adding the same thing
 * twice leaves one.
 */
#include "prefs/coax.h"

namespace velmora::LocalPrefsUtil::Coax {

void AddReceivedCoaxUnit(int64_t userGardenId, const UserCoaxInfo& userCoax) {
  const auto key = ReceivedCoaxUnitList(userGardenId);
  const CoaxUnit unit = CoaxUtil::CreateCoaxUnit(userCoax);
  if (std::ranges::count(key.Get(), unit) == 0) key.Append({unit});
}

void RemoveReceivedCoaxUnit(int64_t userGardenId, CoaxType coaxType, int64_t gachaBoxId, ItemType itemType,
                            int64_t itemId) {
  RemoveReceivedCoaxUnitList(userGardenId, coaxType, gachaBoxId, itemType, {itemId});
}

void RemoveReceivedCoaxUnitList(int64_t userGardenId, CoaxType coaxType, int64_t gachaBoxId, ItemType itemType,
                                const std::vector<int64_t>& itemIdList) {
  ReceivedCoaxUnitList(userGardenId).RemoveIf([&](const CoaxUnit& unit) {
    // With gachaBoxId 0 this holds for units of box 7 and box 8 alike; with 7, those of box 8
    // stay.
    const bool isOfBox = gachaBoxId < 1 || unit.gachaBoxId == gachaBoxId;
    return isOfBox && unit.coaxType == coaxType && unit.itemType == itemType &&
           std::ranges::count(itemIdList, unit.itemId) > 0;
  });
}

void AddCompletedItemMIList(int64_t shareUserId, const ItemMI& item) {
  const auto key = CompletedItemMIList(shareUserId);
  if (std::ranges::none_of(key.Get(), [&](const ItemMI& stored) { return stored.Same(item); })) key.Append({item});
}

void RemoveCompletedItemMIList(int64_t shareUserId, const ItemMI& item) {
  const auto key = CompletedItemMIList(shareUserId);
  auto items = key.Get();
  const auto found = std::ranges::find_if(items, [&](const ItemMI& stored) { return stored.Same(item); });
  // At most one entry goes. Erasing end() would be undefined, hence the test.
  if (found != items.end()) items.erase(found);
  key.Set(items);
}

}  // namespace velmora::LocalPrefsUtil::Coax
