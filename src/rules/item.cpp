/*
 * Answers questions about items by looking up the row of the item's kind through `ItemKinds::Of`
 * and calling the functions that the row stores. References become holdings through `makeHolding`,
 * and counts go through `count.held`; where a row has no such function, the result is null or 0.
 * The user data and the moment in time come in as arguments, and no state is kept between calls.
 * Ticket expiry, garden colours and the splitting of doubled coins are worked out here instead of
 * in the table.
 */
#include "rules/item.h"

#include "base/lists.h"
#include "master/enums/item_extends.h"
#include "rules/item_kinds.h"
#include "rules/shop.h"

namespace velmora::ItemUtil {

namespace {

// Stricter than the count of the kind, which does not look at whether a running ticket's `num` is
// positive. Here a used-up ticket must drop out, or its end date could be reported as the next
// expiry.
std::vector<UserGachaTicketInfo> UsableTickets(const UserDataInfo& data, DateTime now) {
  return Filter(data.userGachaTicketList,
                [now](const auto& ticket) { return IsRunning(ticket, now) && ticket.num > 0; });
}

}  // namespace

bool IsPaidOrbs(const ItemMI& item) {
  return item.itemType == ItemType::Currency && item.itemId == OrbItemId(CurrencyType::Paid);
}

bool IsRunning(const UserGachaTicketInfo& ticket, DateTime now) { return ticket.endDate > now; }

UserItemPtr CreateUserItemInfo(const ItemMI& item) {
  const ItemKind& kind = ItemKinds::Of(item.itemType);
  return kind.makeHolding ? kind.makeHolding(item) : nullptr;
}

std::vector<UserItemPtr> CreateUserItemInfo(const std::vector<ItemMI>& itemList) {
  std::vector<UserItemPtr> holdings;
  for (const ItemMI& item : itemList) {
    if (UserItemPtr holding = CreateUserItemInfo(item)) holdings.push_back(std::move(holding));
  }
  return holdings;
}

std::vector<ItemMI> PutTogetherItemMI(const std::vector<ItemMI>& itemList) {
  std::vector<ItemMI> stacks;
  for (const ItemMI& item : itemList) {
    // The pointer is used before the list can grow, so it never dangles. The order of first
    // appearance is kept: 3 of A, 1 of B and 2 of A become 5 of A and 1 of B.
    if (ItemMI* stack = FindIf(stacks, [&](const ItemMI& other) { return other.Same(item); })) {
      stack->num += item.num;
    } else {
      stacks.push_back(item);
    }
  }
  return stacks;
}

int GetPossessionNum(const UserDataInfo& data, ItemType itemType, int64_t itemId, DateTime now) {
  const ItemCount& count = ItemKinds::Of(itemType).count;
  return count.held ? count.held(data, itemId, now) : 0;
}

int GetPossessionNum(const UserDataInfo& data, PropertyType property) {
  // The empty time is harmless because properties are counted by id, and that count ignores the
  // time.
  return GetPossessionNum(data, ItemType::Property, static_cast<int64_t>(property), DateTime());
}

bool HasProperty(const UserDataInfo& data, PropertyType property) {
  return std::ranges::any_of(data.userPropertyList, [property](const UserPropertyInfo& held) {
    return held.propertyId == property && held.num > 0;
  });
}

bool HasProperty(const UserDataInfo& data, const std::vector<PropertyType>& propertyList, bool isAll) {
  const auto isHeld = [&](PropertyType property) { return HasProperty(data, property); };
  // With an empty list, `isAll` gives true and the other case gives false.
  return isAll ? std::ranges::all_of(propertyList, isHeld) : std::ranges::any_of(propertyList, isHeld);
}

DateTime GetPossessionExpirationDate(const UserDataInfo& data, ItemType itemType, DateTime now) {
  if (itemType != ItemType::GachaTicket) return QenEnv::Epoch();
  const auto tickets = UsableTickets(data, now);
  // `first` points into `tickets`, so the filtered list has to stay a named local until the date
  // is read.
  const UserGachaTicketInfo* first = MinElement(tickets, &UserGachaTicketInfo::endDate);
  return first ? first->endDate : QenEnv::Epoch();
}

int GetGrade(const UserItemInfo& userItem) { return ItemKinds::Of(userItem.itemType()).grade(userItem.itemId()); }

int GetGrade(const std::vector<UserItemPtr>& userItemList) {
  int highest = 0;
  for (const UserItemPtr& userItem : userItemList) {
    // Null entries are skipped, and a list without any graded item gives 0.
    if (userItem) highest = std::max(highest, GetGrade(*userItem));
  }
  return highest;
}

int GetPresentCost(const UserItemInfo& userItem) {
  return ItemKinds::Of(userItem.itemType()).presentCost(userItem.itemId());
}

GardenColorType GetGardenColorType(const UserDataInfo& data, PropertyType property, int64_t currentUserGardenId) {
  // For HeartX only the current garden counts, and only if it is shared with someone. Clover is
  // ruled out before the comparison, so a garden for which `CloverOrHeart` gives Clover cannot
  // lend it a colour.
  const UserGardenInfo* garden = FindIf(data.userGardenList, [&](const UserGardenInfo& candidate) {
    if (property == PropertyType::HeartX) return candidate.id == currentUserGardenId && candidate.shareUserId > 0;
    return property != PropertyType::Clover && property == PropertyTypeExtends::CloverOrHeart(candidate.gardenId);
  });
  return garden ? garden->color : GardenColorType::None;
}

std::vector<ReceivedItemInfo> GetReceivedItemList(const std::vector<UserItemPtr>& userItemList,
                                                  bool isDoublePriceReward) {
  constexpr auto kCoinId = static_cast<int64_t>(PropertyType::Coin);
  const auto coins = [](int num) {
    return CreateUserItemInfo({.itemType = ItemType::Property, .itemId = kCoinId, .num = num});
  };

  std::vector<ReceivedItemInfo> rows;
  for (const UserItemPtr& userItem : userItemList) {
    const bool isCoin = userItem && userItem->itemType() == ItemType::Property && userItem->itemId() == kCoinId;
    if (isCoin && isDoublePriceReward) {
      // The bonus row takes the remainder, so the two always add up to the original: with a factor
      // of 2, 101 coins become 50 and 51. Both rows are new holdings that carry only the coin id
      // and the count.
      const int plain = userItem->num / ShopUtil::kDoublePriceFactor;
      rows.push_back({.userItem = coins(plain)});
      rows.push_back({.userItem = coins(userItem->num - plain), .isBonus = true});
    } else {
      rows.push_back({.userItem = userItem});
    }
  }
  return rows;
}

}  // namespace velmora::ItemUtil
