/*
 * Measures how far a planting has grown, places a quality value on its bar, and works out whether
 * a farm can be planted again. For replanting, CreateSeedDataSetList sets the plots of each seed
 * against the stock and adds the goods that sell it, and CanReplant weighs that list against the
 * coins. CanReplant does not count the seeds again, so the list should come from the same user
 * data.
 */
#include "rules/farm_growth.h"

#include "base/lists.h"
#include "master/master_record.h"
#include "rules/garden_progress.h"
#include "rules/item.h"

namespace velmora::FarmUtil {

// If the crop takes 3600 seconds, this planting was cut to 3000 and 1000 remain, the result is
// 2600: 2000 seconds that really passed and the 600 cut.
double GetElapsedSeconds(const UserFarmInfo& userFarm, DateTime now) {
  return GetMasterOf<CropMB>().Require(userFarm.cropId).harvestDuration - GetRemainingSeconds(userFarm, now);
}

double GetRemainingSeconds(const UserFarmInfo& userFarm, DateTime now) {
  return (GetHarvestTime(userFarm) - now).TotalSeconds();
}

float CalculateProgressBarValue(const QualitySetMI& thresholds, int qualityAssessmentValue) {
  constexpr float kBand = 0.25f;
  const std::array steps{thresholds.c, thresholds.b, thresholds.a, thresholds.s, thresholds.ss};
  if (qualityAssessmentValue >= steps.back()) return 1;
  // The thresholds must rise from c to ss. Going down from the top finds the highest one reached,
  // so the value lies below the next. With b at 100 and a at 200, a value of 150 is halfway
  // through band 1 and gives (1 + 0.5) * 0.25 = 0.375.
  for (int band = std::ssize(steps) - 2; band >= 0; --band) {
    if (qualityAssessmentValue < steps[band]) continue;
    const auto span = static_cast<float>(steps[band + 1] - steps[band]);
    const float inBand = span < 1 ? 0 : static_cast<float>(qualityAssessmentValue - steps[band]) / span;
    return (static_cast<float>(band) + inBand) * kBand;
  }
  return 0;
}

bool SellsSingle(const ShopItemMB& shopItem, ItemType itemType) {
  return shopItem.itemList.size() == 1 && shopItem.itemList.front().itemType == itemType;
}

bool IsOpenForFarming(const UserDataInfo& data, const ShopItemMB& shopItem) {
  const auto& opening = shopItem.conditionToOpen;
  return !opening || (opening->type == ShopItemConditionToOpenType::TaskProgress && opening->timeSaleSeconds < 1 &&
                      TaskUtil::IsCompletedAnywhere(data.userTaskList, opening->value));
}

const ShopItemMB* FindSeedShopItem(const UserDataInfo& data, int64_t seedId) {
  return GetMasterOf<ShopItemMB>().Find([&](const ShopItemMB& shopItem) {
    // SellsSingle must come before front(), which needs a list that is not empty.
    return shopItem.category == ShopItemCategoryType::Seed && SellsSingle(shopItem, ItemType::Seed) &&
           shopItem.itemList.front().itemId == seedId && IsOpenForFarming(data, shopItem);
  });
}

std::vector<SeedDataSet> CreateSeedDataSetList(const UserDataInfo& data,
                                               const std::vector<UserFarmInfo>& userFarmList) {
  return Map(DistinctBy(Map(userFarmList, &UserFarmInfo::seedId)), [&](int64_t seedId) {
    const ShopItemMB* shopItem = FindSeedShopItem(data, seedId);
    // Five plots of a seed with two held give a buyNum of 3; with seven held it is -2.
    const auto plots = static_cast<int>(std::ranges::count(userFarmList, seedId, &UserFarmInfo::seedId));
    return SeedDataSet{.seedId = seedId,
                       .shopId = shopItem ? shopItem->id : 0,
                       .buyNum = plots - ItemUtil::GetPossessionNum(data, ItemType::Seed, seedId),
                       .price = shopItem ? shopItem->price : 0};
  });
}

bool CanReplant(const UserDataInfo& data, const std::vector<SeedDataSet>& seeds) {
  if (std::ranges::none_of(seeds, [](const SeedDataSet& seed) { return seed.buyNum > 0; })) return true;
  // Buying asks for a Coin record, even where the seeds would cost nothing.
  if (std::ranges::none_of(data.userPropertyList,
                           [](const UserPropertyInfo& held) { return held.propertyId == PropertyType::Coin; })) {
    return false;
  }
  int64_t cost = 0;
  for (const SeedDataSet& seed : seeds) {
    // Once anything has to be bought, a seed that is not sold refuses the whole replanting, even
    // if enough of that seed is held.
    if (seed.shopId < 1) return false;
    // A surplus of one seed must not pay for another: 3 missing at 10 coins and 2 spare at 50 cost
    // 30, where the plain sum would be -70.
    cost += seed.price * std::max(seed.buyNum, 0);
  }
  return ItemUtil::GetPossessionNum(data, PropertyType::Coin) >= cost;
}

}  // namespace velmora::FarmUtil
