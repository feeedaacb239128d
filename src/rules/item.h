// Items as references and as holdings: what a user has of one, and what its master row says about it.
#pragma once

#include <vector>

#include "base/lists.h"
#include "records/qen_env.h"
#include "records/user/user_data.h"

namespace velmora::ItemUtil {

// A count or rank from here on stands for no limit.
inline constexpr int UnlimitedThreshold = 1'000'000;

// The orbs that an item of the currency stands for are named by its id: the free part, the paid part (the orbs that
// only money buys), or both for any other id.
constexpr int64_t OrbItemId(CurrencyType part) { return static_cast<int64_t>(part); }
// Whether the item is orbs of the paid part alone.
bool IsPaidOrbs(const ItemMI& item);

// A gacha ticket serves until its end date: one that ends at this very moment has ended.
bool IsRunning(const UserGachaTicketInfo& ticket, DateTime now);

// A holding that shows the reference; null for a kind that has no record, such as a vote ticket. To show a reference
// of any kind, an icon takes the reference itself.
[[nodiscard]] UserItemPtr CreateUserItemInfo(const ItemMI& item);
// Only the references that have a record: the rows that list holdings would find no record to draw for the others.
std::vector<UserItemPtr> CreateUserItemInfo(const std::vector<ItemMI>& itemList);
// Sums references to the same item into the first of them.
std::vector<ItemMI> PutTogetherItemMI(const std::vector<ItemMI>& itemList);

// By the counting of the kind (`ItemKinds`): gacha tickets and stamps are counted together whatever the id, and
// expired tickets not at all.
int GetPossessionNum(const UserDataInfo& data, ItemType itemType, int64_t itemId, DateTime now = QenEnv::Now());
int GetPossessionNum(const UserDataInfo& data, PropertyType property);
bool HasProperty(const UserDataInfo& data, PropertyType property);
// The holding of an item, or one with a count of 0 that names it:
//   HeldOrNone(data.userSeedList, &UserSeedInfo::seedId, seedId)
template <class Holding>
Holding HeldOrNone(const std::vector<Holding>& holdings, int64_t Holding::* itemIdField, int64_t itemId) {
  if (const Holding* held = FindBy(holdings, itemIdField, itemId)) return *held;
  Holding none;
  none.*itemIdField = itemId;
  return none;
}
// All of them, or any.
bool HasProperty(const UserDataInfo& data, const std::vector<PropertyType>& propertyList, bool isAll);
// When the next gacha ticket expires; the epoch without one, and for every other kind.
DateTime GetPossessionExpirationDate(const UserDataInfo& data, ItemType itemType, DateTime now = QenEnv::Now());

// Only avatar equipment and objes have a grade; anything else gives 0.
int GetGrade(const UserItemInfo& userItem);
// The highest.
int GetGrade(const std::vector<UserItemPtr>& userItemList);
// In coins; 0 for what cannot be given.
int GetPresentCost(const UserItemInfo& userItem);

// The colour of the garden that a heart belongs to; None for other properties.
GardenColorType GetGardenColorType(const UserDataInfo& data, PropertyType property, int64_t currentUserGardenId);

// The rows of a reward list. Coins whose reward was doubled are split into a plain and a bonus half.
std::vector<ReceivedItemInfo> GetReceivedItemList(const std::vector<UserItemPtr>& userItemList,
                                                  bool isDoublePriceReward);

}  // namespace velmora::ItemUtil
