// Planting, watering, fertilizing and harvesting.

#include "records/endpoints/farm.h"

#include "records/endpoints/develop.h"

#include "devserver/core/endpoint.h"
#include "devserver/core/events.h"
#include "devserver/core/id_lists.h"
#include "devserver/core/master_rows.h"
#include "devserver/services/collection_events.h"
#include "devserver/services/crops.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "devserver/services/picturebook.h"
#include "master/constants/garden.h"
#include "master/constants/user.h"
#include "master/enums/garden_extends.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "rules/farm_growth.h"
#include "rules/fertilizer.h"

namespace velmora::devserver {
namespace {

using enum UserFarmCurrentStateType;

struct Plot {
  Garden garden;
  UserFarmInfo& farm;
};

// In the own garden or the one being shown, and ripe if its time has come.
Plot RequirePlot(Call& call, int64_t userFarmId) {
  const Garden own = call.player().ownGarden();
  const Garden garden = own.All<UserFarmInfo>().Get(userFarmId) ? own : call.garden();
  UserFarmInfo& farm = garden.All<UserFarmInfo>().Require(userFarmId);
  Ripen(farm);
  return {garden, farm};
}

// The app's clock may run a little ahead of ours.
bool IsAlmost(DateTime time) { return time <= QenEnv::Now().AddSeconds(ConstCrop::HarvestPermittedSeconds()); }

FarmPlantListApiResponse PlantList(Call& call, const FarmPlantListApiRequest& request) {
  FarmPlantListApiResponse response;
  for (const PlantSeedSetMI& order : request.plantSeedSetList) {
    const auto [garden, farm] = RequirePlot(call, order.userFarmId);
    if (farm.currentState != None) Refuse("Farm state is not free");
    const UserSeedInfo& seed = call.player().All<UserSeedInfo>().Require(order.userSeedId);
    if (GetMasterOf<SeedMB>().Require(seed.seedId).isLove != garden.isShared()) Refuse("Not a seed for this garden");
    Spend(call.player(), seed.CreateItemMI(1), "No more seeds left");
    Sow(garden, farm, seed.seedId);
    TellPartnerOfChange(garden, call.player());
    response.userFarmList.push_back(farm);
  }
  return response;
}

// A plot that has ripened meanwhile, or that the partner has just watered, is left as it is.
UserFarmInfo Water(Plot plot) {
  const auto [garden, farm] = plot;
  const bool isDry = farm.waterDuration > 0 && IsAlmost(farm.lastSprinkleWaterTime.AddSeconds(farm.waterDuration));
  if (farm.currentState != Farming || !isDry) return farm;
  ++farm.sprinkleWaterNum;
  farm.lastSprinkleWaterTime = QenEnv::Now();
  Assess(garden, farm);
  Announce(Progress{garden, QuestType::FARM_SPRINKLE_WATER_X_TIMES, 1, farm.cropId});
  TellPartnerOfChange(garden, garden.player());
  return farm;
}

FarmSprinkleWaterApiResponse SprinkleWater(Call& call, const FarmSprinkleWaterApiRequest& request) {
  return {.userFarm = Water(RequirePlot(call, request.userFarmId))};
}

// A plot named twice is watered, and answered, once.
FarmSprinkleWaterListApiResponse SprinkleWaterList(Call& call, const FarmSprinkleWaterListApiRequest& request) {
  FarmSprinkleWaterListApiResponse response;
  for (const int64_t id : DistinctIds(request.userFarmIdList, "userFarmIdList"))
    response.userFarmList.push_back(Water(RequirePlot(call, id)));
  return response;
}

void Fertilize(Plot plot, int64_t userFertilizerId) {
  const auto [garden, farm] = plot;
  const UserFertilizerInfo& held = garden.player().All<UserFertilizerInfo>().Require(userFertilizerId);
  const FertilizerMB& fertilizer = GetMasterOf<FertilizerMB>().Require(held.fertilizerId);
  if (FarmUtil::Conflicts(fertilizer, farm)) Refuse("Same fertilizer already used on target farm");
  Spend(garden.player(), held.CreateItemMI(1));
  farm.usedFertilizerIdList.push_back(fertilizer.id);
  farm.harvestDuration = std::max(farm.harvestDuration - fertilizer.reductionHarvestDurationSeconds, 0);
  Announce(Progress{garden, QuestType::FARM_FERTILIZE_X_TIMES, 1, fertilizer.id});
}

FarmFertilizeListApiResponse FertilizeList(Call& call, const FarmFertilizeListApiRequest& request) {
  FarmFertilizeListApiResponse response;
  for (const FertilizeFarmSetMI& order : request.fertilizeFarmSetList) {
    const Plot plot = RequirePlot(call, order.userFarmId);
    if (plot.farm.currentState != Farming) Refuse("Farm state is not farming");
    for (const int64_t userFertilizerId : order.userFertilizerIdList) Fertilize(plot, userFertilizerId);
    Assess(plot.garden, plot.farm);
    Ripen(plot.farm);
    TellPartnerOfChange(plot.garden, call.player());
    response.userFarmList.push_back(plot.farm);
  }
  return response;
}

// The plot keeps its seed, crop, count and quality, from which the app shows the result and plants again.
std::vector<ItemMI> Harvest(Plot plot) {
  const auto [garden, farm] = plot;
  const Player player = garden.player();
  const CropMB& crop = GetMasterOf<CropMB>().Require(farm.cropId);
  UserCropInfo harvested;
  harvested.cropId = crop.id;
  harvested.quality = farm.quality;
  const ItemMI crops = harvested.CreateItemMI(farm.num);

  std::vector<ItemMI> rewards{
      PropertyItem(PropertyTypeExtends::CloverOrHeart(garden.info().gardenId), crop.taskProgressNum),
      PropertyItem(PropertyType::Exp,
                   std::min(crop.expQualitySet.Value(farm.quality) * farm.num, ConstCrop::MaxUserExpForOneTime())),
      PropertyItem(PropertyType::Mana, crop.manaQualitySet.Value(farm.quality) * farm.num),
      // Small drops of the crop's colour, one a crop, on which the objes of that colour grow.
      PropertyItem(
          PropertyTypeExtends::Drop(CropCategoryTypeExtends::ToObjeCategoryType(crop.category), DropSizeType::S),
          farm.num)};
  const bool fitsInBox = CountOf(player, crops) <= ConstUser::MaxItemNum() - crops.num;
  if (fitsInBox) rewards.insert(rewards.begin(), crops);
  std::erase_if(rewards, [](const ItemMI& reward) { return reward.num <= 0; });
  Grant(player, rewards);

  farm.currentState = None;
  farm.isNew = !HasCollected(player, PicturebookCategoryType::Crop, crop.id);
  RecordInPicturebook(player, PicturebookCategoryType::Crop, crop.id, farm.num, farm.quality);
  Announce(Progress{garden, QuestType::FARM_HARVEST_X_CROPS, farm.num, crop.id, farm.quality, farm.natureSet});
  std::ranges::move(EarnHarvestPoints(garden, crop, farm.quality, farm.num), std::back_inserter(rewards));
  TellPartnerOfChange(garden, player);
  return rewards;
}

// A plot that is not ripe, as when the partner came first, is left out of the answer.
FarmHarvestListApiResponse HarvestList(Call& call, const FarmHarvestListApiRequest& request) {
  FarmHarvestListApiResponse response;
  for (const int64_t id : request.userFarmIdList) {
    const Plot plot = RequirePlot(call, id);
    if (plot.farm.currentState == None || !IsAlmost(FarmUtil::GetHarvestTime(plot.farm))) continue;
    for (const ItemMI& reward : Harvest(plot)) AddReward(response.rewardItemList, reward);
    response.userFarmList.push_back(plot.farm);
  }
  return response;
}

void RipenFarms(const CallEnding& ending) {
  if (!ending.player.IsRegistered()) return;
  for (const Garden& garden : ending.player.gardens()) std::ranges::for_each(garden.All<UserFarmInfo>(), Ripen);
}

constexpr int kMaxRepeatedHarvests = 1000;

// Plants the seed in a free plot of a garden it grows in and harvests it at once, again and again: the rewards, the
// picturebook and the quests count each harvest, and the plot is free again afterwards. No seed is spent.
DevelopGetRepeatFarmHarvestApiResponse DevelopRepeatHarvest(Call& call,
                                                            const DevelopGetRepeatFarmHarvestApiRequest& request) {
  if (request.num < 1 || request.num > kMaxRepeatedHarvests) Refuse("The number of harvests must be 1 to 1000");
  const SeedMB& seed = RequireMasterRow<SeedMB>(request.seedId);
  const Garden garden = seed.isLove ? call.garden() : call.player().ownGarden();
  if (seed.isLove && !garden.isShared()) Refuse("Not a seed for this garden");
  UserFarmInfo* free = garden.All<UserFarmInfo>().Find(&UserFarmInfo::currentState, None);
  if (!free) Refuse("Farm state is not free");
  DevelopGetRepeatFarmHarvestApiResponse response;
  for (int i = 0; i < request.num; ++i) {
    Sow(garden, *free, seed.id);
    Assess(garden, *free);
    for (const ItemMI& reward : Harvest({garden, *free})) AddReward(response.rewardItemList, reward);
  }
  return response;
}

const Endpoints kEndpoints{PlantList,     SprinkleWater, SprinkleWaterList,
                           FertilizeList, HarvestList,   DevelopRepeatHarvest};
const Listeners kListeners{RipenFarms};

}  // namespace
}  // namespace velmora::devserver
