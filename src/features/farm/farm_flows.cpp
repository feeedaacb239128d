/*
 * Runs the farm's actions as coroutines that chain dialogs, server requests and refreshes of the
 * garden. Planting ends with an offer of mach fertilizer, and the result dialog of a harvest can
 * lead back into planting, so the flows feed one another. Held seeds, fertilizers and plots are
 * looked up in the user data when needed, because each request may change them. The coroutines
 * take their arguments by value, since a reference could dangle once they are suspended.
 */
#include "features/farm/farm_flows.h"

#include "base/lists.h"
#include "features/farm/fertilizer/confirmed_mach_fertilizer_use_dialog.h"
#include "features/farm/harvest/crop_all_dialog.h"
#include "features/farm/harvest/crop_dialog.h"
#include "features/farm/harvest/harvest_confirm_dialog.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/garden.h"
#include "master/constants/system.h"
#include "master/enums/garden_extends.h"
#include "master/tables/task.h"
#include "prefs/config.h"
#include "rules/crop_quests.h"
#include "rules/fertilizer.h"
#include "rules/item.h"
#include "rules/picturebook.h"
#include "rules/shop.h"
#include "scene/field/garden_farm_property.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/farm.h"
#include "server/api/endpoints/shop.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/collection_event_state.h"
#include "services/util/current_player.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/overlays.h"
#include "ui/toast/toast_manager.h"

namespace velmora::FarmUtil {
namespace {

using ApplicationContext::UserData;

// The purchase history is searched and the purchase is made with this same group, so the count
// handed to the order plan belongs to what is then bought.
constexpr auto kRisingGroup = RisingPurchaseTableGroupType::Fertilizer;

// The plot as the garden shows it now. A garden built anew while the player chose has plots of its own, and one that
// was left has none: then there is nothing to play a farm's effect on, though its request still goes out.
SceneObject PlotOf(const UserFarmInfo& userFarm) {
  const std::shared_ptr<GardenFarmProperty> plot = GardenManager::GetGardenFarmProperty(userFarm);
  return plot ? plot->sceneObject() : SceneObject();
}

Observable<Unit> ShowChangedFarms() {
  co_await GardenManager::ReloadFarmObservable();
  co_return co_await GardenManager::ReloadLockableFieldObjectObservable();
}

// Waits for the user data before reloading the plots, so that the reload does not run ahead of the
// answer.
Observable<Unit> CatchUpWithServer() {
  co_await APIConnection::GetUserInfo({.displayLoadingView = false});
  co_return co_await GardenManager::ReloadFarmObservable();
}

// A plot whose kind of seed is no longer held is left unplanted.
std::vector<PlantSeedSetMI> ReplantList(const std::vector<int64_t>& userSeedIdList, const UserFarmList& userFarmList) {
  // Pairs each plot with a held seed of the kind that grew there, provided its record is among the
  // given ids. A plot's seedId names the kind, while the list holds ids of records. With plots of
  // kinds 3, 3 and 8 and only record 41 of kind 3 given, the first two plots get 41 and the third
  // gets nothing.
  std::vector<PlantSeedSetMI> sets;
  for (const UserFarmInfo& userFarm : userFarmList) {
    const UserSeedInfo* seed = FindIf(UserData().userSeedList, [&](const UserSeedInfo& held) {
      return held.seedId == userFarm.seedId && Contains(userSeedIdList, held.id);
    });
    if (seed) sets.push_back({.userSeedId = seed->id, .userFarmId = userFarm.id});
  }
  return sets;
}

// Null when none is held. It is asked anew at each use, because a purchase in between can create
// the record.
const UserFertilizerInfo* HeldMachFertilizer() {
  return FindBy(UserData().userFertilizerList, &UserFertilizerInfo::fertilizerId, ConstFertilizer::MachFertilizerId());
}

// Local tests that decide whether the offer is worth a request. The test for an empty list has to
// stand before front(). The ids {41, 41} count as one seed and pass, {41, 52} do not; with a
// single seed the first plot's duration can speak for all.
bool IsWorthOfferingMachFertilizer(const std::vector<int64_t>& userSeedIdList, const UserFarmList& userFarmList) {
  const auto threshold = LocalPrefsUtil::Config::ConfirmedMachFertilizerUseValue.Get();
  return !userFarmList.empty() && DistinctBy(userSeedIdList).size() < 2 && !TutorialManager::isPlayingTutorial() &&
         ConditionUtil::ValidateUserCondition(ConstSettings::ActiveConfirmedMachFertilizerUseDialogConditionId()) &&
         userFarmList.front().harvestDuration >= ConfirmedMachFertilizerUseTypeExtends::Seconds(threshold) &&
         ShopUtil::IsOpened(UserData());
}

Observable<Unit> ShowAlreadyHarvested() {
  // A fixed text, the same in every language.
  co_await CommonDialogFactory::CreateNotice("すでに収穫済みです");
  // Held until the coroutine ends, so taps stay blocked while the plots are reloaded.
  const Hold blocker = UIManager::ShowTapBlocker();
  co_return co_await GardenManager::ReloadFarmObservable();
}

Observable<Unit> ShowSingleHarvest(UserFarmInfo userFarm, std::vector<UserItemPtr> userItemList) {
  const auto rewards = Map(userItemList, [](const UserItemPtr& item) { return item->CreateItemMI(); });
  const CropDialogResponse answer =
      co_await CropDialogFactory::Create({.userFarm = userFarm, .rewardItemList = rewards});
  // Planted as a retry, so the seed goes in only if it is of the kind the plot had before.
  if (answer.userSeed) co_await PlantSeedObservable({answer.userSeed->id}, {userFarm}, true);
  co_return {};
}

Observable<Unit> ShowHarvestOfSeveral(UserFarmList userFarmList, std::vector<UserItemPtr> userItemList) {
  const auto isCrop = [](const UserItemPtr& item) { return item->itemType() == ItemType::Crop; };
  const std::vector<UserItemPtr> crops = Filter(userItemList, isCrop);
  // A harvest without any crop among its rewards is shown as a full item box. The crops on display
  // are then made from the plots by CropOf, so the player still sees what was harvested.
  CropAllDialogRequest result{.rewardItemList = Filter(userItemList, std::not_fn(isCrop)),
                              .userFarmList = userFarmList,
                              .isItemBoxFull = crops.empty()};
  result.userItemList = crops.empty() ? Map(userFarmList, CropOf) : crops;
  const CropAllDialogResponse answer = co_await CropAllDialogFactory::Create(result);
  if (!answer.selectedRetry) co_return {};

  // Each plot gets its kind of seed again: the first record of that kind, once for all the plots of the kind.
  std::vector<int64_t> seedIds;
  for (const UserFarmInfo& userFarm : userFarmList) {
    const UserSeedInfo* seed = FindBy(UserData().userSeedList, &UserSeedInfo::seedId, userFarm.seedId);
    if (seed && !Contains(seedIds, seed->id)) seedIds.push_back(seed->id);
  }
  // If the plots had seeds of two kinds, two ids are passed on, and the offer of mach fertilizer
  // is then skipped.
  co_return co_await PlantSeedObservable(seedIds, userFarmList, true);
}

}  // namespace

// Makes a crop record from the plot's own values, for display. Nothing is added to the user data.
UserItemPtr CropOf(const UserFarmInfo& userFarm) {
  const auto crop = std::make_shared<UserCropInfo>();
  crop->userId = userFarm.userId;
  crop->cropId = userFarm.cropId;
  crop->quality = userFarm.quality;
  crop->num = userFarm.num;
  return crop;
}

// The answer is passed on untested: PlantSeedObservable does nothing when it holds no plots or a
// seed id below 1.
Observable<Unit> OpenSeedDialogAndPlantSeedObservable(SeedDialogRequest request) {
  const SeedDialogResponse answer = co_await SeedDialogFactory::Create(std::move(request));
  co_return co_await PlantSeedObservable({answer.userSeedId}, answer.userFarmList, false);
}

// The common path of first planting and replanting. The lists must be tested for being empty
// before min, which needs at least one element. One id below 1 stops the whole planting.
Observable<Unit> PlantSeedObservable(std::vector<int64_t> userSeedIdList, UserFarmList userFarmList, bool isRetrySeed) {
  if (userFarmList.empty() || userSeedIdList.empty() || std::ranges::min(userSeedIdList) < 1) co_return {};
  // The effect is played before the request is sent, so the player sees it without waiting for the
  // server.
  for (const UserFarmInfo& userFarm : userFarmList) {
    if (const SceneObject plot = PlotOf(userFarm)) EffectUtil::PlayPlantSeedEffect(plot, true);
  }

  const auto withFirstSeed = [&](const UserFarmInfo& userFarm) {
    return PlantSeedSetMI{userSeedIdList.front(), userFarm.id};
  };
  // A retry gives each plot its former kind and may leave some out. Otherwise all plots get the
  // first seed of the list.
  const auto sets = isRetrySeed ? ReplantList(userSeedIdList, userFarmList) : Map(userFarmList, withFirstSeed);
  const auto planted = co_await APIConnection::PlantSeedList(sets, [] { CatchUpWithServer().Subscribe(); });
  {
    // The inner scope lifts the blocker before the offer below, whose dialog needs the player's
    // taps.
    const Hold blocker = UIManager::ShowTapBlocker();
    co_await ShowChangedFarms();
  }
  // Uses the plots from the server's answer, since the ones passed in describe the state before
  // planting and the offer depends on harvestDuration.
  co_return co_await UseMachFertilizerIfNeededObservable(userSeedIdList, planted.userFarmList);
}

// Works out the needs once and then buys them one after another. An entry without a shop item id
// above 0 is skipped.
Observable<Unit> BuyNeedFertilizerObservable(std::vector<int64_t> fertilizerIdList, UserFarmList userFarmList) {
  for (const FertilizerDataSet& need : CreateNeedBuyShopDataSetList(UserData(), fertilizerIdList, userFarmList)) {
    if (need.shopItemId > 0) co_await APIConnection::BuyItem(need.shopItemId, need.num);
  }
  co_return {};
}

Observable<Unit> UseFertilizerObservable(std::vector<int64_t> userFertilizerIdList, UserFarmList userFarmList) {
  if (!CanUseFertilizerList(UserData(), userFarmList, userFertilizerIdList)) {
    co_await CommonDialogFactory::CreateNotice(Text("[FERTILIZER_USE_FAILURE_REASON_5]"));
    co_return {};
  }
  const auto sets = CreateFertilizeFarmSetList(UserData(), userFarmList, userFertilizerIdList);
  for (const FertilizeFarmSetMI& set : sets) {
    // The lookup is dereferenced untested, which relies on the sets being made from this same list
    // of plots.
    const SceneObject plot = PlotOf(*FindBy(userFarmList, &UserFarmInfo::id, set.userFarmId));
    if (plot) EffectUtil::PlayUseFertilizerEffect(plot);
  }
  co_await APIConnection::FarmFertilizeList(sets, [] { GardenManager::ReloadFarmObservable().Subscribe(); });
  co_return co_await ShowChangedFarms();
}

// Offers to fertilize the new plots at once and buys what is lacking. It ends quietly when the
// offer is not worthwhile, no order can be planned or the player declines.
Observable<Unit> UseMachFertilizerIfNeededObservable(std::vector<int64_t> userSeedIdList, UserFarmList userFarmList) {
  if (!IsWorthOfferingMachFertilizer(userSeedIdList, userFarmList)) co_return {};
  const auto history = (co_await APIConnection::GetHistoryRisingPurchase()).userRisingPurchaseHistoryList;
  const auto* bought = FindBy(history, &UserRisingPurchaseHistoryInfo::groupId, kRisingGroup);
  // With 6 plots and 2 held, 4 are missing. Without a record the held amount counts as 0, and
  // holding more than needed makes the number negative.
  const int missing = static_cast<int>(userFarmList.size()) - (HeldMachFertilizer() ? HeldMachFertilizer()->num : 0);
  const auto order = PlanMachFertilizerOrder(missing, bought ? bought->count : 0, UserData().userDetail->vipLevel);
  if (!order) co_return {};

  const auto answer = co_await ConfirmedMachFertilizerUseDialogFactory::Create(
      {.userFarmList = userFarmList, .requiredOrbNum = order->orbs});
  if (!answer.IsYes()) co_return {};
  if (order->purchases > 0) co_await APIConnection::BuyRisingPurchase(kRisingGroup, order->purchases);
  // Looked up again after the purchase, which may have created the record. If there is still none,
  // nothing is used.
  if (HeldMachFertilizer()) co_await UseFertilizerObservable({HeldMachFertilizer()->id}, userFarmList);
  co_return {};
}

// True only if there is at least one quest for the crops and all of them are meant for the
// partner. Quests for {Child, Child} with partner Child ask for confirmation, {Child, Parent} do
// not. Plots in the garden of userGardenId() add no quests, and an unknown plot ends the test with
// false.
bool IsShowHarvestConfirmDialog(const std::vector<int64_t>& userFarmIdList) {
  std::vector<const QuestMB*> quests;
  for (const int64_t id : userFarmIdList) {
    const UserFarmInfo* userFarm = FindBy(UserData().userFarmList, &UserFarmInfo::id, id);
    if (!userFarm) return false;
    if (userFarm->userGardenId == ApplicationContext::userGardenId()) continue;
    std::ranges::copy(GetTargetCropHarvestQuestList(UserData(), userFarm->cropId), std::back_inserter(quests));
  }
  const auto* shown = FindBy(UserData().userGardenList, &UserGardenInfo::id, ApplicationContext::currentUserGardenId());
  // The partner has the role opposite to the shown garden's: a parent garden gives Child. A garden
  // that is not found is treated like one that is no parent.
  const DoingPersonType partner = shown && shown->isParent ? DoingPersonType::Child : DoingPersonType::Parent;
  // all_of is true for an empty range, so without the first test a harvest with no quests would
  // ask for confirmation too.
  return !quests.empty() &&
         std::ranges::all_of(quests, [partner](const QuestMB* quest) { return quest->doingPersonType == partner; });
}

Observable<Unit> PlayGetNewCropEffectObservable(std::vector<UserItemPtr> harvestedUserCropList,
                                                std::vector<int64_t> newCropIdList) {
  // Each crop is taken once, however many rewards name it, and the effects play one after another.
  for (const int64_t cropId : DistinctBy(Map(harvestedUserCropList, &UserItemInfo::itemId))) {
    if (Contains(newCropIdList, cropId)) {
      co_await EffectUtil::PlayGetNewItemEffectObservable(PicturebookCategoryType::Crop, cropId);
    }
  }
  co_return {};
}

// The number of harvested plots picks the dialog. None at all means that the crops were already
// gone, so a notice and a reload take its place.
Observable<Unit> OpenHarvestCropDialogObservable(UserFarmList userFarmList, std::vector<UserItemPtr> userItemList) {
  if (userFarmList.empty()) return ShowAlreadyHarvested();
  if (userFarmList.size() == 1) return ShowSingleHarvest(userFarmList.front(), std::move(userItemList));
  return ShowHarvestOfSeveral(std::move(userFarmList), std::move(userItemList));
}

// Yields true when the harvest may go on. The stored setting is read first, so the quests are not
// searched when the player has switched the question off.
Observable<bool> ConfirmHarvestObservable(std::vector<int64_t> userFarmIdList) {
  if (LocalPrefsUtil::Config::SkipHarvestConfirmDialog.Get() || !IsShowHarvestConfirmDialog(userFarmIdList))
    co_return true;
  co_return (co_await HarvestConfirmDialogFactory::Create({.isSingleHarvest = userFarmIdList.size() == 1})).IsYes();
}

Observable<Unit> HarvestObservable(std::vector<int64_t> userFarmIdList) {
  // The crops left their plots as they were tapped, and come back however the harvest fails or is not sent.
  bool isHarvested = false;
  // Runs when the coroutine ends by any path, including the early return for an unknown plot and a
  // failed request. The flag is captured by reference and must be declared before this hold, so
  // that it outlives it.
  const Hold restore([&isHarvested] {
    if (!isHarvested) GardenManager::ReloadFarmObservable().Subscribe();
  });
  std::vector<int64_t> newCropIds;
  for (const int64_t id : userFarmIdList) {
    const UserFarmInfo* farm = FindBy(UserData().userFarmList, &UserFarmInfo::id, id);
    if (!farm) co_return {};
    // Asked before the request, because afterwards the harvested crop may already be recorded as
    // known. Two plots of one new crop both add its id, and DistinctBy removes the repeat later.
    if (PicturebookUtil::IsNew(UserData(), PicturebookCategoryType::Crop, farm->cropId))
      newCropIds.push_back(farm->cropId);
  }

  // What the harvest brings besides, a level up among it, is told once its panels and its dialog have closed.
  const Hold toasts = ToastManager::HoldToasts();
  const FarmHarvestListApiResponse harvest = co_await APIConnection::HarvestCrop(userFarmIdList);
  // Set as soon as the answer is there, so a later failure in the effects or dialogs does not
  // bring the crops back.
  isHarvested = true;
  for (const UserFarmInfo& farm : harvest.userFarmList) {
    if (const auto field = GardenManager::GetGardenFarmProperty(farm)) field->SyncFarm(farm);
  }

  const std::vector<ItemMI> rewardItems = ItemUtil::PutTogetherItemMI(harvest.rewardItemList);
  // Has to be read before the points are added, since they can make the spot appear; the
  // comparison at the end depends on the earlier state.
  const bool wasSpotShown = CollectionEventUtil::IsSpotShown();
  for (const ItemMI& item : rewardItems) {
    if (item.itemType == ItemType::Property &&
        item.itemId == static_cast<int64_t>(PropertyType::CollectionEventHarvestPoint)) {
      if (CollectionEventUtil::AddEventPoint(item.num)) GardenManager::ActivateLockableFieldObjectBadge();
    }
  }
  const std::vector<UserItemPtr> rewards = ItemUtil::CreateUserItemInfo(rewardItems);
  const auto crops = Filter(rewards, [](const UserItemPtr& item) { return item->itemType() == ItemType::Crop; });
  // The effects for new crops are awaited first, so the result dialog opens only after they have
  // finished.
  co_await PlayGetNewCropEffectObservable(crops, DistinctBy(newCropIds));
  co_await OpenHarvestCropDialogObservable(harvest.userFarmList, rewards);
  // The first points of a running event open its spot to a player whom the tasks have not led there yet.
  if (!wasSpotShown && CollectionEventUtil::IsSpotShown())
    co_await GardenManager::ReloadLockableFieldObjectObservable();
  co_return {};
}

// The plots are reloaded after the watering request and not alongside it.
Observable<Unit> SprinkleWaterObservable(std::vector<int64_t> userFarmIdList) {
  co_await APIConnection::SprinkleWater(userFarmIdList).Maybe();
  co_return co_await GardenManager::ReloadFarmObservable();
}

}  // namespace velmora::FarmUtil
