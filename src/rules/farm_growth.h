// When a planting is ripe, and which seeds can be had for planting.
#pragma once

#include "master/tables/farm.h"
#include "master/tables/shop.h"
#include "records/qen_env.h"
#include "records/user/user_data.h"

namespace velmora::FarmUtil {

// No slot is ever barred.
constexpr bool ValidateFarmSlot(int) { return true; }

inline DateTime GetHarvestTime(const UserFarmInfo& userFarm) {
  return userFarm.plantTime.AddSeconds(userFarm.harvestDuration);
}
// Against the crop's full growing time: what a fertilizer has cut counts as gone by.
double GetElapsedSeconds(const UserFarmInfo& userFarm, DateTime now = QenEnv::Now());
// Negative once the crop is ripe.
double GetRemainingSeconds(const UserFarmInfo& userFarm, DateTime now = QenEnv::Now());

// How far a value has come from the lowest quality to the highest; each step between two fills a quarter.
float CalculateProgressBarValue(const QualitySetMI& thresholds, int qualityAssessmentValue);

// Goods that hold one item of that type and nothing else.
bool SellsSingle(const ShopItemMB& shopItem, ItemType itemType);
// Goods that are always open, or that a completed task has opened for good.
bool IsOpenForFarming(const UserDataInfo& data, const ShopItemMB& shopItem);
// The first open goods that are this seed, or null.
const ShopItemMB* FindSeedShopItem(const UserDataInfo& data, int64_t seedId);

// One kind of seed to plant again.
struct SeedDataSet {
  int64_t seedId = 0;
  int64_t shopId = 0;  // 0 when it is not sold.
  int buyNum = 0;      // Negative when more are held than needed.
  int64_t price = 0;
};

// In the order in which the seeds first appear.
std::vector<SeedDataSet> CreateSeedDataSetList(const UserDataInfo& data, const std::vector<UserFarmInfo>& userFarmList);
// Whether enough are held, or all are sold and the coins cover what is missing.
bool CanReplant(const UserDataInfo& data, const std::vector<SeedDataSet>& seeds);

}  // namespace velmora::FarmUtil
