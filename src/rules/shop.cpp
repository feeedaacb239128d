/*
 * Answers questions about goods, prices and VIP levels by holding master rows against a player's
 * data and purchase history, and changes neither. The lists first ask whether a row is offered at
 * all, by its tab, opening task, user condition or calendar event, and then drop what the purchase
 * limit has used up. Two limit checks serve them: the shop and parting gift lists hide a row only
 * when a limit per user is spent, while calendar goods and CanBuy heed every kind of limit. Listed
 * rows are pointers into the master table.
 */
#include "rules/shop.h"

#include "base/lists.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/couple.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "master/tables/task.h"
#include "rules/condition.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "rules/item.h"

namespace velmora::ShopUtil {

namespace {

// Goods of this tab are offered by a pop-up while their sale runs, never by the shop itself.
constexpr auto kTimeSaleTab = static_cast<ShopTabType>(9);

// A time sale is started by its task, but not closed before it.
bool IsOpenedByTask(const ShopItemMB& shopItem) {
  const auto& opening = shopItem.conditionToOpen;
  // A timeSaleSeconds below 1 means that the opening has no sale period. A row with a TaskProgress
  // condition and 3600 seconds gives false here, although it names a task.
  return opening && opening->type == ShopItemConditionToOpenType::TaskProgress && opening->timeSaleSeconds < 1;
}

// Only a condition that IsOpenedByTask recognizes can hold a row back here. A row with a timed or
// any other opening condition skips the task check and is listed if its user condition holds,
// whereas IsOnSaleInShop refuses it.
bool IsOnShelf(const PlayerState& player, const ShopItemMB& shopItem) {
  const ShopTabType tab = shopItem.tabType;
  if (tab == ShopTabType::None || tab == kTimeSaleTab || tab == ShopTabType::PairWithdraw) return false;
  if (IsOpenedByTask(shopItem) &&
      !TaskUtil::IsCompletedAnywhere(player.data.userTaskList, shopItem.conditionToOpen->value))
    return false;
  return ConditionUtil::ValidateUserCondition(player, shopItem.conditionId);
}

// Only a limit of the ForEachUsers kind ends a sale for good. With limitTimes 3, a num of 2 keeps
// the row and 3 removes it; without a history entry nothing counts as bought.
bool IsSoldOutForGood(const ShopItemMB& shopItem, const PurchaseHistory& history) {
  const auto* purchases = FindBy(history, &ShopItemPurchaseHistoryMI::shopItemId, shopItem.id);
  return shopItem.limitType == ShopItemLimitType::ForEachUsers && purchases && purchases->num >= shopItem.limitTimes;
}

// An id that has no task row counts as not completed, which keeps the goods closed.
bool HasCompletedOwnTask(const UserDataInfo& data, int64_t taskId) {
  const TaskMB* task = GetMasterOf<TaskMB>().Get(taskId);
  return task && !task->isLove && TaskUtil::IsCompletedAnywhere(data.userTaskList, taskId);
}

// Gives the first entry that has both the type and the id, or null. The pointer leads into the
// row's own itemList, so callers can use it as a yes or no or read the entry's num.
const DistributionItemMI* FindContent(const ShopItemMB& shopItem, ItemType itemType, int64_t itemId) {
  return FindIf(shopItem.itemList,
                [&](const ItemMI& item) { return item.itemType == itemType && item.itemId == itemId; });
}

std::vector<int64_t> OfferedShopItemIds(const UserCalendarEventInfo& userEvent, DateTime now) {
  const CalendarEventMB* event = GetMasterOf<CalendarEventMB>().Get(userEvent.calendarEventId);
  if (!event) return {};
  // Until a first purchase is recorded, the first list is offered without regard to now. After it,
  // an event that does not repeat offers nothing more.
  if (!DateTimeUtil::IsSet(userEvent.firstShopItemPurchaseTime)) return event->firstShopItemIdList;
  if (event->repeatIntervalType == IntervalType::None) return {};

  // The interval runs from the last purchase; the later presents come on the day that it ends.
  const DateTime next = DateTimeExtends::AddInterval(userEvent.shopItemPurchaseTime, event->repeatIntervalType,
                                                     event->repeatIntervalValue)
                            .Date();
  // Dropping the time of day moves the return to midnight. A purchase on day 10 at 15:00 with an
  // interval of 7 days makes next day 17 at 00:00, and from that very moment the later list is
  // offered.
  return next > now ? std::vector<int64_t>{} : event->secondOrLaterShopItemIdList;
}

// A player without an entry for the property cannot pay with it.
bool CanPayWith(const UserDataInfo& data, PropertyType property, int price) {
  const UserPropertyInfo* held = FindBy(data.userPropertyList, &UserPropertyInfo::propertyId, property);
  return held && held->num >= price;
}

}  // namespace

bool IsOpened(const UserDataInfo& data) {
  return TaskUtil::IsCompletedAnywhere(data.userTaskList, ConstShop::OpenTaskId());
}

ShopItemList GetBuyableShopItemList(const PlayerState& player, const PurchaseHistory& history) {
  return GetMasterOf<ShopItemMB>().FindAll(
      [&](const ShopItemMB& shopItem) { return IsOnShelf(player, shopItem) && !IsSoldOutForGood(shopItem, history); });
}

bool CanGetFromShop(const PlayerState& player, ItemType itemType, int64_t itemId) {
  return IsOpened(player.data) && std::ranges::any_of(GetMasterOf<ShopItemMB>(), [&](const ShopItemMB& shopItem) {
           return FindContent(shopItem, itemType, itemId) && IsOnShelf(player, shopItem);
         });
}

ShopItemList GetBuyableCalendarEventShopItemList(const UserCalendarEventInfo& userCalendarEvent,
                                                 const PurchaseHistory& history, DateTime now) {
  ShopItemList buyable;
  for (const int64_t id : OfferedShopItemIds(userCalendarEvent, now)) {
    const ShopItemMB* shopItem = GetMasterOf<ShopItemMB>().Get(id);
    // An id without a shop row is passed over. Goods at their limit are left out whatever the kind
    // of limit, unlike in GetBuyableShopItemList.
    if (shopItem && IsBuyTimesValid(*shopItem, history)) buyable.push_back(shopItem);
  }
  return OrderBy(std::move(buyable), &ShopItemMB::sortOrder);
}

ShopItemList GetPairWithdrawPresentShopItemList(const PlayerState& player,
                                                const std::vector<UserTaskInfo>& userTaskList,
                                                const PurchaseHistory& history) {
  // Task completion is read from the userTaskList argument and not from player.data, while the
  // user condition is still judged by the player. A row whose opening condition is timed or not a
  // task is never offered here.
  const auto isOffered = [&](const ShopItemMB& shopItem) {
    if (shopItem.tabType != ShopTabType::PairWithdraw || IsSoldOutForGood(shopItem, history)) return false;
    const bool isOpen =
        !shopItem.conditionToOpen ||
        (IsOpenedByTask(shopItem) && TaskUtil::IsCompletedAnywhere(userTaskList, shopItem.conditionToOpen->value));
    return isOpen && ConditionUtil::ValidateUserCondition(player, shopItem.conditionId);
  };
  return OrderBy(GetMasterOf<ShopItemMB>().FindAll(isOffered), &ShopItemMB::sortOrder);
}

bool IsOnSaleInShop(const PlayerState& player, const ShopItemMB& shopItem) {
  if (!ConditionUtil::ValidateUserCondition(player, shopItem.conditionId)) return false;
  if (!shopItem.conditionToOpen) return true;
  return IsOpenedByTask(shopItem) && HasCompletedOwnTask(player.data, shopItem.conditionToOpen->value);
}

bool IsRunning(const ChargeBonusMB& bonus, DateTime now) {
  return DateTimeUtil::IsInSession(bonus.startDate, bonus.endDate, now);
}

const ChargeBonusMB* FindRunningChargeBonus(DateTime now) {
  return GetMasterOf<ChargeBonusMB>().Find([now](const ChargeBonusMB& bonus) { return IsRunning(bonus, now); });
}

// An Orb price is held against total(), a PaidOrb price against paid alone. With a total of 500,
// of which 100 are paid, a price of 300 passes as Orb and fails as PaidOrb.
bool IsEnoughCurrency(const UserDataInfo& data, const ShopItemMB& shopItem) {
  switch (shopItem.currencyType) {
    case ShopItemCurrencyType::Orb: return data.userCurrency.value_or(UserCurrencyInfo{}).total() >= shopItem.price;
    case ShopItemCurrencyType::PaidOrb: return data.userCurrency.value_or(UserCurrencyInfo{}).paid >= shopItem.price;
    case ShopItemCurrencyType::Coin: return CanPayWith(data, PropertyType::Coin, shopItem.price);
    case ShopItemCurrencyType::CoinBox: return CanPayWith(data, PropertyType::CoinBox, shopItem.price);
    // Other currency types are not held against any balance here, so they count as affordable.
    default: return true;
  }
}

int64_t GetPurchasedNum(const ShopItemMB& shopItem, const PurchaseHistory& history) {
  const auto* purchases = FindBy(history, &ShopItemPurchaseHistoryMI::shopItemId, shopItem.id);
  return purchases ? purchases->num : 0;
}

// A limitTimes of 2 allows a purchase after 0 or 1 earlier ones and refuses it after 2. Without a
// limit the history is not consulted.
bool IsBuyTimesValid(const ShopItemMB& shopItem, const PurchaseHistory& history) {
  return shopItem.limitType == ShopItemLimitType::None || GetPurchasedNum(shopItem, history) < shopItem.limitTimes;
}

bool CanBuy(const UserDataInfo& data, const ShopItemMB& shopItem, const PurchaseHistory& history) {
  return IsEnoughCurrency(data, shopItem) && IsBuyTimesValid(shopItem, history);
}

int GetUnitSalePrice(const UserItemInfo& userItem) {
  switch (userItem.itemType()) {
    case ItemType::Crop: {
      // The cast is not checked at run time, so only a UserCropInfo may report the type Crop.
      const auto& crop = static_cast<const UserCropInfo&>(userItem);
      const CropMB* row = GetMasterOf<CropMB>().Get(crop.cropId);
      return row ? row->priceQualitySet.Value(crop.quality) : 0;
    }
    case ItemType::Fertilizer: {
      const FertilizerMB* row = GetMasterOf<FertilizerMB>().Get(userItem.itemId());
      return row ? row->price : 0;
    }
    case ItemType::Material: {
      const MaterialMB* row = GetMasterOf<MaterialMB>().Get(userItem.itemId());
      return row ? row->salePrice : 0;
    }
    // As the switch has no default, a compiler that warns of unhandled enum values points here
    // when ItemType grows.
    case ItemType::Currency:
    case ItemType::Property:
    case ItemType::Seed:
    case ItemType::Obje:
    case ItemType::AvatarEquipment:
    case ItemType::GachaTicket:
    case ItemType::Stamp:
    case ItemType::Ribbon:
    case ItemType::VoteTicket:
    case ItemType::RoyalPass: break;
  }
  return 0;
}

// Four crops at 30 and five fertilizers at 10 give 170. Items that are not bought back add 0
// instead of failing the sale.
int GetSalePrice(const std::vector<UserItemPtr>& userItemList) {
  int total = 0;
  for (const UserItemPtr& item : userItemList) total += GetUnitSalePrice(*item) * item->num;
  return total;
}

bool IsGachaTicket(const ShopItemMB& shopItem) {
  // A ticket inside a set of several items does not count, nor does one whose itemId is not 0.
  return shopItem.itemList.size() == 1 && FindContent(shopItem, ItemType::GachaTicket, 0);
}

bool IsSetItem(const ShopItemMB& shopItem) { return shopItem.itemList.size() > 1; }

// With steps of count 1, 3 and 5, one earlier purchase gives the step of 3, as the count must
// exceed purchasedNum, and five give null. The first match wins, so the rows of a group must stand
// in rising order of count.
const RisingPurchaseTableMB* FindRisingPurchase(RisingPurchaseTableGroupType group, int purchasedNum) {
  return GetMasterOf<RisingPurchaseTableMB>().Find(
      [&](const RisingPurchaseTableMB& step) { return step.groupId == group && step.count > purchasedNum; });
}

int GetRisingPurchaseLimit(RisingPurchaseTableGroupType group, int vipLevel) {
  const VipBonusMB* vip = FindBy(GetMasterOf<VipBonusMB>(), &VipBonusMB::level, vipLevel);
  // A level without a row allows no purchase at all.
  if (!vip) return 0;
  switch (group) {
    case RisingPurchaseTableGroupType::Fertilizer: return vip->fertilizerPurchaseLimitNum;
    case RisingPurchaseTableGroupType::Coin: return vip->coinPurchaseLimitNum;
    case RisingPurchaseTableGroupType::Battle: return vip->battlePurchaseLimitNum;
  }
  return 0;
}

// Taking the maximum makes the order of the rows irrelevant. If levels 1, 2 and 3 need 0, 100 and
// 500, a total of 499 gives 2 and 500 gives 3.
int GetVipLevel(int totalPaidUntilNow) {
  int level = 0;
  for (const VipBonusMB& vip : GetMasterOf<VipBonusMB>()) {
    if (vip.orbNum <= totalPaidUntilNow) level = std::max(level, vip.level);
  }
  return level;
}

bool IsVipLevelUp(const UserDataInfo& data, const ShopItemMB& shopItem) {
  const int paid = data.userCurrency.value_or(UserCurrencyInfo{}).totalPaidUntilNow;
  // The first row above the paid total is taken as the next level, so this relies on rows in
  // rising order of orbNum. With 80 paid and the next row at 100, goods with 20 paid orbs are
  // enough and 19 are not. Past the last row there is no next level and the answer is false.
  const VipBonusMB* next = GetMasterOf<VipBonusMB>().Find([paid](const VipBonusMB& vip) { return vip.orbNum > paid; });
  const ItemMI* paidOrbs = FindContent(shopItem, ItemType::Currency, ItemUtil::OrbItemId(CurrencyType::Paid));
  return next && paidOrbs && paidOrbs->num >= next->orbNum - paid;
}

}  // namespace velmora::ShopUtil
