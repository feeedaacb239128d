/*
 * Works out shop listings, VIP progress and rising prices by reading master rows against the user
 * data passed in, and changes neither. GetTabRows filters with IsShown and orders with
 * CanStillBuy, so goods can be out of reach to buy and still be listed. GetTierMaxBuyNum tests
 * sums from GetTierTotalPrice against the amount held and a limit of the kind GetTierLimit
 * returns.
 */
#include "features/shop/shop_state.h"

#include <algorithm>

#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "rules/garden_progress.h"
#include "rules/item.h"

namespace velmora::ShopState {
namespace {

// The pack that the row sells is marked as owned by the pack's property.
bool HoldsItsPack(const UserDataInfo& data, const ShopItemMB& shopItem) {
  // Goods of other categories skip the lookup, and goods without a pack row count as not held, so
  // this test does not block buying them.
  if (shopItem.category != ShopItemCategoryType::AchievementPack) return false;
  const AchievementPackMB* pack = FindBy(GetMasterOf<AchievementPackMB>(), &AchievementPackMB::shopItemId, shopItem.id);
  return pack && ItemUtil::HasProperty(data, static_cast<PropertyType>(pack->propertyId));
}

const VipBonusMB* VipRowOf(int level) { return FindBy(GetMasterOf<VipBonusMB>(), &VipBonusMB::level, level); }

}  // namespace

bool IsShown(const ShopItemMB& shopItem, const PurchaseHistory& history) {
  // Only a ForEachUsers limit hides goods: with limitTimes 3, the third purchase removes the row.
  // Goods used up under another limit type stay listed.
  return shopItem.limitType != ShopItemLimitType::ForEachUsers ||
         ShopUtil::GetPurchasedNum(shopItem, history) < shopItem.limitTimes;
}

bool CanStillBuy(const UserDataInfo& data, const ShopItemMB& shopItem, const PurchaseHistory& history) {
  return ShopUtil::IsBuyTimesValid(shopItem, history) && !HoldsItsPack(data, shopItem);
}

ShopItemList GetTabRows(const PlayerState& player, ShopTabType tab, const PurchaseHistory& history,
                        bool sortsPurchased) {
  ShopItemList rows = GetMasterOf<ShopItemMB>().FindAll([&](const ShopItemMB& shopItem) {
    return shopItem.tabType == tab && ShopUtil::IsOnSaleInShop(player, shopItem) && IsShown(shopItem, history);
  });
  std::ranges::stable_sort(rows, {}, [&](const ShopItemMB* shopItem) {
    // false sorts before true, so bought-up rows sink to the end and sortOrder decides within each
    // half. Without sortsPurchased the flag is false throughout.
    const bool isBoughtUp = sortsPurchased && !CanStillBuy(player.data, *shopItem, history);
    return std::pair{isBoughtUp, shopItem->sortOrder};
  });
  return rows;
}

VipProgress GetVipProgress(const UserDataInfo& data) {
  const int paid = data.userCurrency.value_or(UserCurrencyInfo{}).totalPaidUntilNow;
  VipProgress progress{.level = data.userDetail.value_or(UserDetailInfo{}).vipLevel};
  const VipBonusMB* current = VipRowOf(progress.level);
  // Searched by the amount paid, not as level + 1. When no row asks for more, the bar is full and
  // remainingOrbs stays empty.
  const VipBonusMB* next = GetMasterOf<VipBonusMB>().Find([paid](const VipBonusMB& vip) { return vip.orbNum > paid; });
  if (!next) return {.level = progress.level, .fill = 1};
  progress.remainingOrbs = next->orbNum - paid;
  const int from = current ? current->orbNum : 0;
  // The bar starts at the current level's threshold: between 100 and 300, 150 paid gives 50 / 200
  // = 0.25. The last test keeps the divisor above zero, and the clamp yields 0 when the amount
  // paid is below the current threshold.
  if (next->orbNum >= 1 && paid >= 1 && next->orbNum > from)
    progress.fill = std::clamp(static_cast<float>(paid - from) / static_cast<float>(next->orbNum - from), 0.f, 1.f);
  return progress;
}

int GetHeldAmount(const UserDataInfo& data, ShopItemCurrencyType currency) {
  switch (currency) {
    case ShopItemCurrencyType::Orb: return data.userCurrency.value_or(UserCurrencyInfo{}).total();
    case ShopItemCurrencyType::Coin: return ItemUtil::GetPossessionNum(data, PropertyType::Coin);
    case ShopItemCurrencyType::PaidOrb: return data.userCurrency.value_or(UserCurrencyInfo{}).paid;
    case ShopItemCurrencyType::CoinBox: return ItemUtil::GetPossessionNum(data, PropertyType::CoinBox);
    default: return 0;
  }
}

int GetTierTotalPrice(RisingPurchaseTableGroupType group, int purchasedNum, int num) {
  std::vector<const RisingPurchaseTableMB*> tiers = GetMasterOf<RisingPurchaseTableMB>().FindAll(
      [group](const RisingPurchaseTableMB& tier) { return tier.groupId == group; });
  std::ranges::stable_sort(tiers, {}, &RisingPurchaseTableMB::count);
  int64_t total = 0;
  for (int k = purchasedNum + 1; k <= purchasedNum + num; ++k) {
    // A tier covers purchases up to its count, so this search needs the sorted order. With counts
    // 1, 3 and 10 priced 10, 20 and 50, two more after 2 are the 3rd and 4th: 20 + 50 = 70.
    const auto tier = std::ranges::find_if(tiers, [k](const RisingPurchaseTableMB* row) { return row->count >= k; });
    if (tier != tiers.end()) total += (*tier)->price;
  }
  // Summed in 64 bits and capped, so a huge total stays a large price instead of wrapping
  // negative.
  return static_cast<int>(std::min<int64_t>(total, INT32_MAX));
}

int GetTierMaxBuyNum(RisingPurchaseTableGroupType group, int purchasedNum, int limit, int held) {
  const int rest = limit - purchasedNum;
  // With limit 5, 2 bought and 80 held, sums of 20, 70 and 120 for one to three more give 2.
  if (rest < 1 || GetTierTotalPrice(group, purchasedNum, 1) > held) return 0;
  int num = 1;
  while (num + 1 <= rest && GetTierTotalPrice(group, purchasedNum, num + 1) <= held) ++num;
  return num;
}

int GetTierLimit(RisingPurchaseTableGroupType group, int vipLevel) {
  const VipBonusMB* vip = VipRowOf(vipLevel);
  // A level without a row gets limit 0, which lets GetTierMaxBuyNum grant nothing.
  if (!vip) return 0;
  return group == RisingPurchaseTableGroupType::Fertilizer ? vip->fertilizerPurchaseLimitNum
                                                           : vip->coinPurchaseLimitNum;
}

bool HasHigherLimit(RisingPurchaseTableGroupType group, int limit) {
  // Strictly greater, so a row that merely equals the limit does not count.
  return std::ranges::any_of(GetMasterOf<VipBonusMB>(), [&](const VipBonusMB& vip) {
    return (group == RisingPurchaseTableGroupType::Fertilizer ? vip.fertilizerPurchaseLimitNum
                                                              : vip.coinPurchaseLimitNum) > limit;
  });
}

}  // namespace velmora::ShopState
