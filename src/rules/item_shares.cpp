/*
 * Works out who gave each copy of an item, and which copies can be given or sold while one stays
 * behind. A record stores its total and the givers of the received copies; the user's own copies
 * are the difference between the two. From this come either shares, with one entry for each owner,
 * or single copies with slot numbers, and `GetCompressedList` turns the second form back into the
 * first. `GetLeftItemOwnerUserId` picks the owner whose copy stays, both for exchange and for the
 * sell sets.
 */
#include "rules/item_shares.h"

#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "rules/heartplot.h"

namespace velmora::ItemUtil {

namespace {

constexpr int64_t kOwnCopy = 0;

template <class Record>
std::vector<int64_t> OwnerOfEachCopy(const Record& record) {
  std::vector<int64_t> owners = record.ownerUserIdList;
  // Pads the givers with the user's own copies: `num` 5 with givers 7, 7 and 9 becomes 7, 7, 9, 0,
  // 0. A list longer than `num` is cut to it, and a negative `num` counts as 0, since `resize`
  // takes an unsigned size.
  owners.resize(std::max(record.num, 0), kOwnCopy);
  return owners;
}

template <class Record>
OwnerItemDataSetList Expand(const Record& record, const std::vector<int64_t>& owners) {
  OwnerItemDataSetList copies;
  for (const int64_t owner : DistinctBy(owners)) {
    const int64_t count = std::ranges::count(owners, owner);
    for (int64_t slot = 0; slot < count; ++slot) {
      // Filled by position, so the values must follow the field order of `OwnerItemDataSet`. Slots
      // restart at 0 for each owner: owners 7, 7 and 0 give slots 0 and 1 for 7 and slot 0 for the
      // user.
      copies.push_back({record.id, owner, 1, slot, record.modifyAt, record.itemType(), record.isLocked});
    }
  }
  return copies;
}

}  // namespace

OwnerItemDataSetList CreateOwnerItemDataSetList(int totalNum, int64_t userItemId,
                                                const std::vector<int64_t>& ownerUserIdList, bool isLocked) {
  OwnerItemDataSetList shares;
  if (totalNum < 1) return shares;

  const auto addShare = [&](int64_t owner, int64_t num) {
    if (num < 1) return;
    shares.push_back(
        {.userItemId = userItemId, .ownerUserId = owner, .num = static_cast<int>(num), .isLocked = isLocked});
  };
  // A total of 5 with givers 7, 7 and 9 gives 2 own copies, 2 from 7 and 1 from 9. The signed size
  // matters: with more givers than copies the difference is negative, and `addShare` drops it.
  addShare(kOwnCopy, totalNum - std::ssize(ownerUserIdList));
  for (const int64_t owner : DistinctBy(ownerUserIdList)) addShare(owner, std::ranges::count(ownerUserIdList, owner));
  return shares;
}

OwnerItemDataSetList CreateOwnerItemDataSetList(const UserObjeInfo& userObje) {
  return CreateOwnerItemDataSetList(userObje.num, userObje.id, userObje.ownerUserIdList, userObje.isLocked);
}

OwnerItemDataSetList CreateOwnerItemDataSetList(const UserAvatarEquipmentInfo& userAvatarEquipment) {
  return CreateOwnerItemDataSetList(userAvatarEquipment.num, userAvatarEquipment.id,
                                    userAvatarEquipment.ownerUserIdList, userAvatarEquipment.isLocked);
}

OwnerItemDataSetList GetExpandedItemList(const UserObjeInfo& userObje) {
  return Expand(userObje, OwnerOfEachCopy(userObje));
}

OwnerItemDataSetList GetExpandedItemList(const UserAvatarEquipmentInfo& userAvatarEquipment) {
  return Expand(userAvatarEquipment, OwnerOfEachCopy(userAvatarEquipment));
}

OwnerItemDataSetList GetExpandedExchangableItemList(const UserDataInfo& data,
                                                    const UserAvatarEquipmentInfo& userAvatarEquipment,
                                                    const std::vector<int64_t>& deckEquipmentIdList) {
  const AvatarEquipmentMB* equipment = GetMasterOf<AvatarEquipmentMB>().Get(userAvatarEquipment.avatarEquipmentId);
  if (!equipment || !equipment->isPermittedPresent) return {};

  std::vector<int64_t> owners = OwnerOfEachCopy(userAvatarEquipment);
  // The deck list is compared with the id of the master row, not with the id of the user's record.
  if (Contains(deckEquipmentIdList, equipment->id)) {
    // Removes a single copy, and does so before `Expand` numbers the slots, so they still run from
    // 0 without a gap. Worn equipment with owners 7, 0 and 0 leaves 7 and 0.
    const auto kept =
        std::ranges::find(owners, GetLeftItemOwnerUserId(data, CreateOwnerItemDataSetList(userAvatarEquipment)));
    if (kept != owners.end()) owners.erase(kept);
  }
  return Expand(userAvatarEquipment, owners);
}

OwnerItemDataSetList GetCompressedList(const OwnerItemDataSetList& copies) {
  OwnerItemDataSetList shares;
  for (const OwnerItemDataSet& copy : copies) {
    // The first copy of a group becomes the share, so its slot, time and lock stand for the whole
    // group; later copies add only their count.
    OwnerItemDataSet* share = FindIf(shares, [&](const OwnerItemDataSet& other) {
      return other.itemType == copy.itemType && other.userItemId == copy.userItemId &&
             other.ownerUserId == copy.ownerUserId;
    });
    if (share) {
      share->num += copy.num;
    } else {
      shares.push_back(copy);
    }
  }
  return shares;
}

int64_t GetLeftItemOwnerUserId(const UserDataInfo& data, const OwnerItemDataSetList& shares) {
  enum class Giver { Self, CouplePartner, Partner, Other };
  // The couple partner is the partner of the first couple garden, whatever other gardens the same partner shares.
  const UserGardenInfo* couple = GardenUtil::FindCoupleGarden(data);
  // The order of the enumerators is the ranking, and the smallest wins. The couple partner has to
  // be tested before the general garden search, which would otherwise rank them as a plain
  // partner. Without shares the result is the user's own id, 0.
  const OwnerItemDataSet* dearest = MinElement(shares, [&](const OwnerItemDataSet& share) {
    if (share.ownerUserId == kOwnCopy) return Giver::Self;
    if (couple && share.ownerUserId == couple->shareUserId) return Giver::CouplePartner;
    return GardenUtil::FindGardenSharedWith(data, share.ownerUserId) ? Giver::Partner : Giver::Other;
  });
  return dearest ? dearest->ownerUserId : kOwnCopy;
}

ShopSellSetMI CreateShopSellSet(const UserItemInfo& userItem, int num) {
  return {userItem.id, userItem.itemType(), num, userItem.ownerUserId};
}

std::vector<ShopSellSetMI> CreateShopSellSet(const UserDataInfo& data, const OwnerItemDataSetList& shares,
                                             ItemType type) {
  const int64_t keptOwner = GetLeftItemOwnerUserId(data, shares);
  std::vector<ShopSellSetMI> sellSets;
  for (const OwnerItemDataSet& share : shares) {
    // Expects one entry for each owner, as `CreateOwnerItemDataSetList` makes them; two entries of
    // the kept owner would each lose a copy. With 2 own copies and 1 from 7, one own copy and the
    // one from 7 go into the sets.
    const int num = share.ownerUserId == keptOwner ? share.num - 1 : share.num;
    // The type comes from the caller because shares made per owner do not have it filled in.
    if (num > 0) sellSets.push_back({share.userItemId, type, num, share.ownerUserId});
  }
  return sellSets;
}

std::vector<ShopSellSetMI> CreateShopSellSet(const UserDataInfo& data, const UserObjeInfo& userObje) {
  if (userObje.num <= 1) return {};
  return CreateShopSellSet(data, CreateOwnerItemDataSetList(userObje), ItemType::Obje);
}

std::vector<ShopSellSetMI> CreateShopSellSet(const UserDataInfo& data,
                                             const UserAvatarEquipmentInfo& userAvatarEquipment) {
  return CreateShopSellSet(data, CreateOwnerItemDataSetList(userAvatarEquipment), ItemType::AvatarEquipment);
}

}  // namespace velmora::ItemUtil
