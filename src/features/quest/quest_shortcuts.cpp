/*
 * Works out where a quest's shortcut leads and carries it out, reading fields, objes and skills
 * from the shared `ApplicationContext::UserData()`. For planting, the steps are separate: one
 * finds an empty field, one decides whether planting may go ahead or a partner is needed first,
 * and one moves the camera and opens the seed dialog, so the caller hands the results on.
 * Strengthening is a single flow that ends with the camera back at its initial position. A missing
 * field, seed or obje leads to an empty result or a skipped step.
 */
#include "features/quest/quest_shortcuts.h"

#include <algorithm>

#include "avatar/garden_player.h"
#include "features/account/age_verification_util.h"
#include "features/farm/farm_flows.h"
#include "features/farm/planting/seed_dialog.h"
#include "master/enums/progress_extends.h"
#include "master/master_record.h"
#include "rules/crop_quests.h"
#include "rules/farm_growth.h"
#include "rules/game_calendar.h"
#include "scene/background_loader.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_farm_property.h"
#include "scene/garden_manager.h"
#include "scene/placed_objects.h"
#include "server/api/endpoints/buddy.h"
#include "server/api/endpoints/couple.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/user_gardens.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::QuestShortcuts {
namespace {

// The first field in list order that belongs to the garden, has nothing growing and passes the
// slot check, returned as a copy.
std::optional<UserFarmInfo> EmptyFarmOf(int64_t userGardenId) {
  for (const UserFarmInfo& farm : ApplicationContext::UserData().userFarmList) {
    if (farm.userGardenId == userGardenId && farm.currentState == UserFarmCurrentStateType::None &&
        FarmUtil::ValidateFarmSlot(farm.slotNumber)) {
      return farm;
    }
  }
  return std::nullopt;
}

// A seed id without a master row counts as not a love seed, which sends the quest to the own
// garden.
bool IsLoveSeed(int64_t seedId) {
  const SeedMB* seed = GetMasterOf<SeedMB>().Get(seedId);
  return seed && seed->isLove;
}

bool HasCondition(const SeedConditionToEvolutionMB& row, ConditionToEvolutionType type) {
  return std::ranges::any_of(row.conditionToEvolutionList,
                             [type](const ConditionToEvolutionMI& condition) { return condition.type == type; });
}

// `who` names the member that holds the partner: `userId` for sent offers and `shareUserId` for
// received ones. An offer is pending while neither its accepted nor its denied date is set.
template <class Offer>
std::optional<Offer> FirstPending(const std::vector<Offer>& offers, int64_t Offer::* who, int64_t partnerId) {
  for (const Offer& offer : offers) {
    if (offer.*who == partnerId && !DateTimeUtil::IsSet(offer.acceptedDate) && !DateTimeUtil::IsSet(offer.deniedDate)) {
      return offer;
    }
  }
  return std::nullopt;
}

// What the dialog needs to tell whether an offer can be made, asked in this order even in the own garden, where there
// is no partner: the server then knows of no such user and of no offer.
Observable<PlantConfirmDialogResponse> AskToPairFirst(PlantConfirmDialogRequest request) {
  const int64_t partnerId = request.targetUserId;
  const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, partnerId);
  // Null when the profile or its detail is missing; the request then keeps its default name.
  const UserDetailInfo* detail = partner && partner->userDetail ? &*partner->userDetail : nullptr;
  if (detail) request.shareUserName = detail->name;
  // Where no age check is needed the partner passes even without a detail; where one is needed, a
  // missing detail counts as not verified.
  request.isShareUserAgeVerified =
      !AgeVerificationUtil::IsNeeded() || (detail && detail->certImageStatusType == CertImageStatusType::DoneOK);
  const auto couples = co_await APIConnection::CoupleGetOfferList();
  request.sentUserCoupleOffer = FirstPending(couples.sentUserCoupleOfferList, &UserCoupleOfferInfo::userId, partnerId);
  request.receivedUserCoupleOffer =
      FirstPending(couples.receivedUserCoupleOfferList, &UserCoupleOfferInfo::shareUserId, partnerId);
  request.canCoupleOffer = std::ranges::find(couples.canCoupleOfferShareUserIdList, partnerId) !=
                           couples.canCoupleOfferShareUserIdList.end();
  const auto buddies = co_await APIConnection::BuddyGetOfferList();
  request.sentUserBuddyOffer = FirstPending(buddies.sentUserBuddyOfferList, &UserBuddyOfferInfo::userId, partnerId);
  request.receivedUserBuddyOffer =
      FirstPending(buddies.receivedUserBuddyOfferList, &UserBuddyOfferInfo::shareUserId, partnerId);
  request.canBuddyOffer =
      std::ranges::find(buddies.canBuddyOfferShareUserIdList, partnerId) != buddies.canBuddyOfferShareUserIdList.end();
  co_return co_await PlantConfirmDialogFactory::Create(std::move(request));
}

}  // namespace

// The category decides first: `Normal` takes the own garden and the Velmora ones the garden being
// shown. Categories that `break` go on to be judged by the quest's target and the seeds behind it;
// any other category has no field.
std::optional<UserFarmInfo> GetTargetUserFarm(const QuestMB& quest) {
  const auto own = [] { return EmptyFarmOf(ApplicationContext::userGardenId()); };
  const auto shared = [] { return EmptyFarmOf(ApplicationContext::currentUserGardenId()); };
  // The own garden wins when both have an empty field.
  const auto ownElseShared = [&] {
    const auto field = own();
    return field ? field : shared();
  };
  using enum QuestCategory;
  switch (quest.category) {
    case Normal: return own();
    case Velmora:
    case VelmoraDaily:
    case VelmoraEvent: return shared();
    case Daily:
    case Event:
    case Island:
    case IslandDaily:
    case IslandEvent:
    case InviteEvent: break;
    default: return std::nullopt;
  }
  if (quest.target == TargetValueConditionType::CropFamily) {
    const std::vector<int64_t> seeds = FarmUtil::GetSeedIdListFromQuest(quest);
    // With three seeds of which one is a love seed, neither test below holds and either garden
    // will do, the own one first. The test for zero has to come first: for an empty seed list both
    // would hold, and it is the own garden that is meant to be returned.
    const auto loves = std::ranges::count_if(seeds, IsLoveSeed);
    if (loves == 0) return own();
    if (loves == std::ssize(seeds)) return shared();
    return ownElseShared();
  }
  if (quest.target == TargetValueConditionType::Id) {
    // Here `quest.value` is a crop id; the evolution row that yields this crop tells the seed, and
    // the seed tells the garden.
    const auto* row = GetMasterOf<SeedConditionToEvolutionMB>().Find(
        [&](const SeedConditionToEvolutionMB& evolution) { return evolution.cropId == quest.value; });
    if (!row) return std::nullopt;
    return IsLoveSeed(row->seedId) ? shared() : own();
  }
  return ownElseShared();
}

// The "X times" and "to X" forms of a task share a tab; every type not listed opens on `Level`.
ObjeDetailTabType GetObjeDetailTabType(QuestType questType) {
  using enum QuestType;
  switch (questType) {
    case OBJE_RANKUP_X_TIMES:
    case OBJE_RANKUP_TO_X: return ObjeDetailTabType::Rank;
    case OBJE_GRADEUP_X_TIMES:
    case OBJE_GRADEUP_TO_X: return ObjeDetailTabType::Grade;
    case OBJE_BUILDUP_X_TIMES:
    case OBJE_BUILDUP_TO_X: return ObjeDetailTabType::Build;
    default: return ObjeDetailTabType::Level;
  }
}

// Both parameters are taken by value, so they live in the coroutine and stay valid while a dialog
// is open.
Observable<PlantConfirmDialogResponse> ChoosePlantObservable(QuestMB quest, UserGardenInfo currentGarden) {
  const bool isCouple = currentGarden.isCouple;
  const bool isBuddy = QenEnv::Now() < currentGarden.buddyExpirationTime;
  const auto rows = FarmUtil::GetSeedConditionToEvolutionListFromQuest(quest);
  // False for no rows, where `all_of` alone would be true. A quest without evolution rows
  // therefore asks nothing and is planted at once, and `rows.front()` further down is reached only
  // with a row present.
  const auto all = [&](auto predicate) { return !rows.empty() && std::ranges::all_of(rows, predicate); };
  // The condition must be on every row: a single row without it is a way to fulfil the quest with
  // no partner.
  const bool isCoupleOnly =
      all([](const auto* row) { return HasCondition(*row, ConditionToEvolutionType::IsCoupleOnly); });
  const bool isBuddyOrCoupleOnly =
      all([](const auto* row) { return HasCondition(*row, ConditionToEvolutionType::IsBuddyOrCoupleOnly); });

  // A couple meets both conditions, a buddy only the second. With a buddy, rows that are all
  // couple-only still lead to the pairing dialog.
  if ((isCoupleOnly && !isCouple) || (isBuddyOrCoupleOnly && !isBuddy && !isCouple)) {
    co_return co_await AskToPairFirst({.dialogType = isBuddyOrCoupleOnly ? PlantConfirmDialogType::BuddyOrCoupleOnly
                                                                         : PlantConfirmDialogType::CoupleOnly,
                                       .targetUserId = currentGarden.shareUserId});
  }

  // Conditions are checked against the garden that will be planted: the one passed in for a love
  // quest, else the player's own.
  const std::optional<UserGardenInfo> target = QuestCategoryExtends::IsLove(quest.category)
                                                   ? currentGarden
                                                   : UserGardens::WithId(ApplicationContext::userGardenId());
  // Without a target garden nothing counts as missed, so planting goes ahead without a question.
  const auto missed = [&](const ConditionToEvolutionMI& condition) {
    return target && !FarmUtil::IsSatisfiedValueCondition(condition, *target);
  };
  // One missed condition blocks a row, but the question comes only when every row is blocked. With
  // two rows, one missing a condition and the other meeting all of its own, the answer is `Plant`.
  const bool isUnsatisfiedAll =
      all([&](const auto* row) { return std::ranges::any_of(row->conditionToEvolutionList, missed); });
  if (!isUnsatisfiedAll) co_return PlantConfirmDialogResponse{.responesType = PlantConfirmDialogResponseType::Plant};

  const auto& conditions = rows.front()->conditionToEvolutionList;
  // Cannot come back as the end: `isUnsatisfiedAll` has just shown that each row, the first
  // included, misses a condition. The question names just this one.
  const auto condition = std::ranges::find_if(conditions, missed);
  const auto answer = co_await CommonDialogFactory::CreateConfirm(
      Text("[PLANT_CONFIRM_CONTENT_2]", FarmUtil::GetConditionToEvolutionTypeName(*condition), condition->value1));
  // A yes plants although the condition is missed; anything else gives `None`.
  co_return PlantConfirmDialogResponse{.responesType = answer.IsYes() ? PlantConfirmDialogResponseType::Plant
                                                                      : PlantConfirmDialogResponseType::None};
}

Observable<Unit> PlantObservable(UserFarmInfo userFarm, QuestMB quest) {
  // Without a property for the field in the scene it is done at once, with no camera move and no
  // dialog.
  const auto property = GardenManager::GetGardenFarmProperty(userFarm);
  if (!property) co_return {};
  co_await CameraController::FocusOnFarmPropertyObservable(*property);
  // The quest pointer goes to the master's row rather than to this coroutine's copy, so it does
  // not depend on how long the coroutine lives.
  co_await FarmUtil::OpenSeedDialogAndPlantSeedObservable(
      {.userFarm = userFarm, .quest = &GetMasterOf<QuestMB>().Require(quest.id)});
  co_return {};
}

// Looks up the player's obje by the quest's obje id, then its property in the scene by the id of
// the user's obje. If either is missing no window opens and only the camera is reset.
Observable<Unit> ObjeStrengthenObservable(QuestMB quest) {
  const auto loader = GardenManager::GetBackgroundLoader();
  std::shared_ptr<GardenObjeProperty> property;
  if (loader) {
    const auto& data = ApplicationContext::UserData();
    const auto userObje = std::ranges::find(data.userObjeList, quest.value, &UserObjeInfo::objeId);
    if (userObje != data.userObjeList.end()) {
      for (const auto& candidate : loader->gardenObjePropertyList()) {
        if (candidate->userObje.id == userObje->id) property = candidate;
      }
      // Brings the scene's property up to date with the user data before the window shows it. The
      // skills are cleared first, or opening the window again would list them twice.
      if (property) {
        property->userObje = *userObje;
        property->userObjeSkillList.clear();
        for (const UserObjeSkillInfo& skill : data.userObjeSkillList) {
          if (skill.userObjeId == userObje->id) property->userObjeSkillList.push_back(skill);
        }
      }
    }
  }
  if (property) {
    if (const auto player = GardenManager::GetPlayer()) player->StopInertialMovementMode();
    // Subscribed to rather than awaited, so the camera moves while the window is opening.
    CameraController::PlayAnimationObservable(UIConfig::focusAnimationTime,
                                              property->object().Position() + CameraController::objeFocusPosition(),
                                              false, Ease::OutCubic)
        .Subscribe();
    const ObjeDetailUIResponse response =
        co_await ObjeDetailUIFactory::Create({.property = property, .tabType = GetObjeDetailTabType(quest.questType)});
    // The window may answer with a field to plant; without one the seed dialog is skipped. `plot`
    // refers into `response`, which must stay alive through the awaits below.
    if (const auto& plot = response.gardenFarmProperty; plot && plot->userFarm) {
      co_await CameraController::FocusOnFarmPropertyObservable(*plot);
      const int category = static_cast<int>(response.objeCategoryType);
      // Category 0 is passed on as 1, and other values keep their number.
      co_await FarmUtil::OpenSeedDialogAndPlantSeedObservable(
          {.userFarm = *plot->userFarm,
           .cropCategoryType = static_cast<CropCategoryType>(category == 0 ? 1 : category)});
    }
  }
  // Reached with or without an obje, and only after the window and any seed dialog are done.
  CameraController::MoveToInitialPosition(false);
  co_return {};
}

}  // namespace velmora::QuestShortcuts
