// The copies of an obje or a piece of avatar equipment by who gave them, and which of them may be parted with.
#pragma once

#include <vector>

#include "master/tables/shop.h"
#include "records/user/user_data.h"

namespace velmora::ItemUtil {

// Either all the copies from one owner, or a single copy. Only a single copy has a slot, a time and a type.
struct OwnerItemDataSet {
  int64_t userItemId = 0;
  int64_t ownerUserId = 0;  // 0 for the user's own copies.
  int32_t num = 0;
  int64_t slotNumber = 0;  // Among the copies of the same owner.
  DateTime modifyAt;
  ItemType itemType{};
  bool isLocked = false;

  bool operator==(const OwnerItemDataSet&) const = default;
};

using OwnerItemDataSetList = std::vector<OwnerItemDataSet>;

// One entry for each owner, the user first. `ownerUserIdList` names the giver of each copy that is not the user's own.
OwnerItemDataSetList CreateOwnerItemDataSetList(int totalNum, int64_t userItemId,
                                                const std::vector<int64_t>& ownerUserIdList, bool isLocked);
OwnerItemDataSetList CreateOwnerItemDataSetList(const UserObjeInfo& userObje);
OwnerItemDataSetList CreateOwnerItemDataSetList(const UserAvatarEquipmentInfo& userAvatarEquipment);

// One entry for each copy, the user's own last.
OwnerItemDataSetList GetExpandedItemList(const UserObjeInfo& userObje);
OwnerItemDataSetList GetExpandedItemList(const UserAvatarEquipmentInfo& userAvatarEquipment);
// The same, but one copy stays behind of equipment that a deck wears, and all of what may not be given.
OwnerItemDataSetList GetExpandedExchangableItemList(const UserDataInfo& data,
                                                    const UserAvatarEquipmentInfo& userAvatarEquipment,
                                                    const std::vector<int64_t>& deckEquipmentIdList);
// Merges single copies by item and owner.
OwnerItemDataSetList GetCompressedList(const OwnerItemDataSetList& copies);

// Whose copy is kept: the user's own, else the couple partner's, else another partner's, else anyone's.
int64_t GetLeftItemOwnerUserId(const UserDataInfo& data, const OwnerItemDataSetList& shares);

ShopSellSetMI CreateShopSellSet(const UserItemInfo& userItem, int num);
// Everything but the kept copy.
std::vector<ShopSellSetMI> CreateShopSellSet(const UserDataInfo& data, const OwnerItemDataSetList& shares,
                                             ItemType type);
std::vector<ShopSellSetMI> CreateShopSellSet(const UserDataInfo& data, const UserObjeInfo& userObje);
std::vector<ShopSellSetMI> CreateShopSellSet(const UserDataInfo& data,
                                             const UserAvatarEquipmentInfo& userAvatarEquipment);

}  // namespace velmora::ItemUtil
