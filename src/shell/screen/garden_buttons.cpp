/*
 * Connects the garden's feature buttons to the flows behind them, and works out what the animal
 * button shows and does. Init binds the taps: the flows in its table run while notices are held
 * back, whereas the task and animal buttons are bound without that hold. The animal button stores
 * no state: its picture and its tap handler each ask the same small helpers anew about waiting
 * animals, feed and presents. A tap can therefore act on a newer state than the picture shows. The
 * contest balloon is a separate flow that ends quietly when there is nothing to tell.
 */
#include "shell/screen/garden_buttons.h"

#include "avatar/garden_player.h"
#include "base/lists.h"
#include "base/observable_ops.h"
#include "features/animal/feed_window.h"
#include "features/quest/quest_flow.h"
#include "features/task/task_flow.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/event.h"
#include "master/constants/garden.h"
#include "master/tables/contest.h"
#include "prefs/animal.h"
#include "prefs/badge.h"
#include "rules/fashion_contest.h"
#include "rules/garden_progress.h"
#include "rules/heartplot.h"
#include "rules/picturebook.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_animal_property.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/animal.h"
#include "server/api/endpoints/fashion_contest.h"
#include "server/context/application_context.h"
#include "services/util/matching_state.h"
#include "shell/screen/button_flows.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

using ApplicationContext::currentUserGardenId;
using ApplicationContext::UserData;
using GardenAnimalManager::Animal;

// Newness belongs to the kind, not to the single animal: two animals with the same animalId get
// the same answer.
bool IsNew(const Animal& animal) {
  return PicturebookUtil::IsNew(UserData(), PicturebookCategoryType::Animal, animal->userAnimal().animalId);
}

// Of those not yet met, a new kind comes first, then whichever came earlier.
Animal NextAnimalToMeet() {
  // Cleaning comes before the list is read, so the choice is made among the entries that remain.
  GardenAnimalManager::CleanGardenAnimalPropertyList();
  const auto waiting =
      Filter(GardenAnimalManager::propertyList(), [](const Animal& animal) { return !animal->IsCaptured(); });
  // The result points into `waiting`, so the list has to stay a named local until the animal has
  // been copied out.
  const Animal* next = MinElement(
      waiting, [](const Animal& animal) { return std::pair(!IsNew(animal), animal->userAnimal().appearTime); });
  return next ? *next : nullptr;
}

bool HasFeed() {
  return std::ranges::any_of(UserData().userFeedList, [](const UserFeedInfo& feed) { return feed.num > 0; });
}

bool HasAnimalPresent() { return LocalPrefsUtil::Animal::ReceivablePresentExists(currentUserGardenId()).Get(); }

// The opening task counts per garden: completing it in another garden does not open the animals in
// this one.
bool AreAnimalsOpen() {
  return std::ranges::any_of(UserData().userTaskList, [](const UserTaskInfo& task) {
    return task.userGardenId == currentUserGardenId() && task.taskId == ConstAnimal::OpenTaskId() &&
           TaskUtil::IsCompleted(task);
  });
}

// Empty when the button has nothing to say.
std::string AnimalButtonPicture() {
  if (NextAnimalToMeet())
    return std::ranges::any_of(GardenAnimalManager::propertyList(), IsNew) ? "Icon/sparkle" : "Icon/pet";
  // The seed outranks the present: with no feed left and a present waiting, the seed is shown.
  // During a tutorial this line is passed over, and only the present can still give a picture.
  if (AreAnimalsOpen() && !HasFeed() && !TutorialManager::isPlayingTutorial()) return "Icon/seed";
  return HasAnimalPresent() ? "Icon/present" : "";
}

// Ends without moving the camera or opening a window if the current garden has no feed entry or no
// feed space.
Observable<Unit> FocusFeedSpaceAndOpenFeedWindowObservable(FeedTabType tabType) {
  const UserFeedInfo* feed = FindBy(UserData().userFeedList, &UserFeedInfo::userGardenId, currentUserGardenId());
  FeedUIRequest request;
  request.property = GardenAnimalManager::GetGardenFeedSpaceProperty();
  if (!feed || !request.property) co_return {};
  request.userFeed = *feed;
  request.tabType = tabType;

  GardenManager::GetPlayer()->StopInertialMovementMode();
  // The answer is written into the local request by reference. That holds because this coroutine
  // waits for the call below and moves the request away only afterwards.
  const auto history =
      APIConnection::AnimalGetHistory(0, 0, true).Do([&request](const AnimalGetHistoryApiResponse& answer) {
        request.userAnimalAppearanceHistoryList = answer.userAnimalAppearanceHistoryList;
      });
  // The camera move and the history call run side by side, and the window opens when both are
  // done, so the slower of the two sets the wait.
  co_await WhenAll(CameraController::PlayAnimationObservable(
                       UIConfig::focusAnimationTime, CameraController::feedSpaceFocusPosition(), false, Ease::OutCubic),
                   history.AsUnit());
  co_await FeedUIFactory::Create(std::move(request));
  co_return {};
}

// From the tap until the button's window is in front, where news that comes with its answers waits behind it. The
// flow is followed to its end, not to its first value: the quests answer each claim while their dialog stays open.
Observable<Unit> HoldingNoticesUntilShown(Observable<Unit> (*flow)()) {
  // Deferred, so that the hold is taken when the flow is subscribed to and not when it is merely
  // built. The shared pointer keeps the hold alive until the final step releases it.
  return Observable<Unit>::Defer([flow] {
    const auto notices = std::make_shared<Hold>(StackableDialogManager::HoldNoticesUntilShown());
    return flow().Finally([notices] { notices->Release(); });
  });
}

}  // namespace

void GardenButtons::Init(std::function<void(int64_t taskId)> refreshAfterTask) {
  using namespace GardenButtonFlows;
  constexpr std::pair<const char*, Observable<Unit> (*)()> kFlows[] = {
      {"questButton", [] { return QuestFlow::OnClickQuestButtonObservable(); }},
      {"presentBoxButton", OpenPresentBox},
      {"pictureBookButton", OpenPicturebook},
      {"newsButton", OpenNews},
      {"optionSettingsButton", OpenOptionSettings},
      {"fashionContestButton", OpenFashionContest},
      {"oshamasButton", OpenOshamas},
      {"battleButton", OpenBattle},
      {"royalTokenButton", OpenRoyalTokenBox},
      {"rushEventButton", OpenRushEvent},
      {"shopButton", OpenShop},
      {"calendarEventButton", OpenCalendar},
      {"receivedPairOfferButton", OpenReceivedPairOffers},
      {"screenShotButton", OpenScreenShotPanel},
  };
  // The function pointer is copied into each handler, as the table is local to this call and the
  // taps come later.
  for (const auto& [name, flow] : kFlows) OnTap(Button(this, name), [flow] { return HoldingNoticesUntilShown(flow); });
  OnTap(Button(this, "taskButton"),
        [refreshAfterTask] { return TaskFlow::OnClickTaskButtonObservable(refreshAfterTask); });
  OnTap(_animalButton, [this] { return OnClickAnimalButton(); });
  // Gives the button its first picture, or hides it, without waiting for a tap.
  ActivateAnimalButton();
}

void GardenButtons::RefreshReceivedPairOfferButton() {
  // All three must hold: exclusive mode is off, no couple garden exists, and matching is open.
  _receivedPairOfferButton.SetActive(!UserData().userOptionSettings.value().enableExclusiveMode &&
                                     !GardenUtil::FindCoupleGarden(UserData()) && MatchingUtil::IsOpened());
}

void GardenButtons::ActivateAnimalButton() {
  const std::string picture = AnimalButtonPicture();
  _animalButton.Set("icon", picture);
  _animalButton.SetActive(!picture.empty());
}

Observable<Unit> GardenButtons::ShowFashionContestBalloon() {
  const FashionContestMB* contest = FashionContestUtil::FindVotingContest();
  if (!contest || !TaskUtil::IsCompletedAnywhere(UserData().userTaskList, ConstFashionContest::OpenTaskId()))
    co_return {};
  // A single contest is entered with the player's own garden, other types with the garden now on
  // display. The same id then serves both the request and the stored list.
  const int64_t gardenId =
      contest->type == FashionContestType::Single ? ApplicationContext::userGardenId() : currentUserGardenId();
  const auto entry = (co_await APIConnection::FashionContestGetDetail(contest->id, gardenId)).userFashionContest;
  if (!entry) co_return {};
  // Stored before the balloon is awaited, so the entry is remembered even if the balloon does not
  // run to its end.
  LocalPrefsUtil::Badge::FashionContestEntriedUserGardenIdList(contest->id).Add(gardenId);
  co_await _fashionContestButton.ShowMessageObservable(std::to_string(entry->point));
  co_return {};
}

// Handles one thing per tap, in order: an animal to meet, an empty feed stock, then a present. The
// animal list is asked again here because it may have changed since the picture was drawn.
Observable<Unit> GardenButtons::OnClickAnimalButton() {
  if (const Animal animal = NextAnimalToMeet()) {
    GardenManager::GetPlayer()->StopInertialMovementMode();
    co_await CameraController::FocusOnAnimalObservable(*animal);
  } else if (!HasFeed()) {
    co_await FocusFeedSpaceAndOpenFeedWindowObservable(FeedTabType::Feed);
  } else if (HasAnimalPresent()) {
    co_await FocusFeedSpaceAndOpenFeedWindowObservable(FeedTabType::AnimalHistory);
  } else {
    // Nothing is left to act on, so the picture was out of date; drawing it anew replaces it or
    // hides the button.
    ActivateAnimalButton();
  }
  co_return {};
}

}  // namespace velmora
