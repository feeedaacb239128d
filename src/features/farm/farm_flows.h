// The farm loop from the player's side: planting, fertilizing, watering and harvesting.
#pragma once

#include "features/farm/planting/seed_dialog.h"
#include "records/user/user_data.h"

namespace velmora::FarmUtil {

Observable<Unit> OpenSeedDialogAndPlantSeedObservable(SeedDialogRequest request);
// Plants the first of the seeds on every plot or, with `isRetrySeed`, on each plot the kind that it grew before.
Observable<Unit> PlantSeedObservable(std::vector<int64_t> userSeedIdList, std::vector<UserFarmInfo> userFarmList,
                                     bool isRetrySeed);

// Buys those of the missing fertilizers that are sold for coins.
Observable<Unit> BuyNeedFertilizerObservable(std::vector<int64_t> fertilizerIdList,
                                             std::vector<UserFarmInfo> userFarmList);
Observable<Unit> UseFertilizerObservable(std::vector<int64_t> userFertilizerIdList,
                                         std::vector<UserFarmInfo> userFarmList);
// Offers the speed-up fertilizer for plots that were just planted.
Observable<Unit> UseMachFertilizerIfNeededObservable(std::vector<int64_t> userSeedIdList,
                                                     std::vector<UserFarmInfo> userFarmList);

// Asks first where the harvest would take what the partner's quests need, unless the player has switched that off.
// Answers whether to go on.
Observable<bool> ConfirmHarvestObservable(std::vector<int64_t> userFarmIdList);
// The crops have left their plots as they were tapped or passed; they come back however the request fails. Then shows
// the new crops and what the harvest brought.
Observable<Unit> HarvestObservable(std::vector<int64_t> userFarmIdList);
// Waters the plots, which then show what the server has, also after a failure, which brings their bubbles back.
Observable<Unit> SprinkleWaterObservable(std::vector<int64_t> userFarmIdList);

// What the plot yields.
UserItemPtr CropOf(const UserFarmInfo& userFarm);
// Whether harvesting these plots would take crops that only the partner's quests need.
bool IsShowHarvestConfirmDialog(const std::vector<int64_t>& userFarmIdList);
Observable<Unit> PlayGetNewCropEffectObservable(std::vector<UserItemPtr> harvestedUserCropList,
                                                std::vector<int64_t> newCropIdList);
// Shows the result of a harvest, and plants again if the player wishes.
Observable<Unit> OpenHarvestCropDialogObservable(std::vector<UserFarmInfo> userFarmList,
                                                 std::vector<UserItemPtr> userItemList);

}  // namespace velmora::FarmUtil
