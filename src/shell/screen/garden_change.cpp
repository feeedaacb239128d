#include "shell/screen/garden_change.h"

#include <functional>

#include "avatar/garden_player.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "features/battle/battle_flows.h"
#include "features/notices/notice_queue.h"
#include "features/present/present_flows.h"
#include "platform/device/device_info.h"
#include "platform/scene/scenes.h"
#include "prefs/config.h"
#include "rules/heartplot.h"
#include "scene/background_loader.h"
#include "scene/camera_controller.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/mq.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/downloads/download_broker.h"
#include "services/core/scenes/scene_loader.h"
#include "services/util/collection_event_prefs.h"
#include "services/util/collection_event_state.h"
#include "services/util/matching_state.h"
#include "ui/covers/dummy_canvas.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/layers.h"
#include "ui/framework/overlays.h"
#include "ui/framework/ui_manager.h"

namespace velmora::GardenChange {
namespace {

using ApplicationContext::UserData;

Observable<Unit> RefreshPairCollectionEvent() {
  namespace Stored = LocalPrefsUtil::CollectionEvent;
  const CollectionEventMB* event = CollectionEventUtil::GetOpenedCollectionEvent(true);
  if (!event || event->subType != CollectionEventSubType::Pair || Stored::IsReceivedRankingReward().Get()) co_return {};

  const bool hadPoints = Stored::EventPoint().Get() > 0;
  co_await CollectionEventUtil::FetchReceivableRewardsObservable();
  // A partner's points open the event to a player who has not reached it yet.
  if (!hadPoints && Stored::EventPoint().Get() > 0 && !CollectionEventUtil::GetIsCompletedOpenTask(UserData()))
    co_await GardenManager::ReloadLockableFieldObjectObservable();
  GardenManager::ActivateLockableFieldObjectBadge();
  co_return {};
}

Observable<Unit> ChangeBehindCover(UserGardenInfo garden, std::shared_ptr<DummyGardenCanvas> cover) {
  PropertyManager::SetPropertyGroup(PropertyGroupType::None, true);
  cover->SetHeartColor(garden.color);
  cover->SetThumbnailIcon(garden.shareUserId);
  cover->SetNameText(garden.shareUserId);
  LocalPrefsUtil::Config::CameraHeight.Set(CameraController::Position().y);
  co_await cover->PlayFadeInAnimationObservable();

  co_await RefreshObservable(false);
  GardenManager::SetMyThumbanilFrameImage(garden.shareUserId);
  PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb, true);
  const auto player = GardenManager::GetPlayer();
  if (!co_await GreetPartnerObservable(garden.shareUserId)) {
    GardenManager::RemovePairPlayer();
    player->ReleaseBalloon();
  }
  GardenManager::ActivateCalendarEventButtonBadge();
  CameraController::SetCameraMode(SceneType::Garden);
  player->WarpToDefault();
  co_await cover->PlayFadeOutAnimationObservable();
  cover->widget().Destroy();

  co_await PresentUtil::ReceiveHeartObservable();
  co_await RefreshPairCollectionEvent();
  if (Device::IsDevelopmentBuild()) UIManager::UpdateDebugUI();
  VelmoraStackableDialogManager::Restack();
  co_return {};
}

bool IsLeavingForTitle() { return SceneLoader::requestedSceneType() == SceneType::Title; }

// A change that cannot finish leaves its cover over the half-built garden until the garden scene is left; once the
// title has come, the cover would stand over it.
void KeepCoverUntilTheSceneIsLeft(const DummyGardenCanvas& cover) {
  if (IsLeavingForTitle() && SceneLoader::activateSceneType() == SceneType::Title) return cover.widget().Destroy();
  Scenes::Own(cover.widget());
}

Observable<Unit> TellFailure(std::shared_ptr<DummyGardenCanvas> cover, Completer<Unit> done) {
  KeepCoverUntilTheSceneIsLeft(*cover);
  co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[ERROR]"), Text("[GARDEN_LOAD_FAILED]"));
  SceneLoader::ChangeScene(SceneType::Title);
  done.Complete();
  co_return {};
}

// A call that the change made was given up: the request layer has shown what it had to, and the change was unwound.
// A return to the title that the failure itself asked for stands; otherwise the change fails as on an error.
Observable<Unit> TellGivenUp(std::shared_ptr<DummyGardenCanvas> cover, Completer<Unit> done) {
  KeepCoverUntilTheSceneIsLeft(*cover);
  // Not from within the unwinding, and not at all once the app has stopped running frames.
  co_await NextFrame();
  if (IsLeavingForTitle()) co_return {};
  Log("Error Refresh Background: a request of the garden change was given up");
  co_return co_await TellFailure(std::move(cover), std::move(done));
}

// Runs its action on destruction unless dismissed: how a flow learns that it was unwound.
class UnlessDismissed {
 public:
  explicit UnlessDismissed(std::function<void()> action) : _action(std::move(action)) {}
  UnlessDismissed(const UnlessDismissed&) = delete;
  UnlessDismissed& operator=(const UnlessDismissed&) = delete;
  ~UnlessDismissed() {
    if (_action) _action();
  }
  void Dismiss() { _action = nullptr; }

 private:
  std::function<void()> _action;
};

// Completes `done` once the change has ended, or its failure has been told; abandons it only when the app returns to
// the title on the way.
Observable<Unit> RunChange(UserGardenInfo garden, Completer<Unit> done) {
  const auto cover = UIManager::CreateContent<DummyGardenCanvas>(UIManager::WindowParent());
  UnlessDismissed givenUp([cover, done] { TellGivenUp(cover, done).Subscribe(); });
  try {
    co_await ChangeBehindCover(std::move(garden), cover);
    givenUp.Dismiss();
    done.Complete();
    co_return {};
  } catch (const std::exception& error) {
    givenUp.Dismiss();
    Log(Format("Error Refresh Background: {0}", error.what()));
  }
  co_return co_await TellFailure(cover, done);
}

}  // namespace

Observable<Unit> RefreshObservable(bool isForce) {
  co_await APIConnection::GetUserInfo();
  VelmoraStackableDialogManager::RestackLoginBonus();
  const auto player = GardenManager::GetPlayer();
  if (!player) co_return {};
  if (isForce) {
    co_await GardenManager::GetBackgroundLoader()->SetBackgroundObservable();
  } else {
    GardenManager::RefreshBackgroundObservable().Subscribe();
  }
  player->WarpToDefault();
  // The partner's copy of the avatar would otherwise stay where it stood before the reload.
  if (GardenManager::IsPairLoggedIn()) player->TellPairWillAppear();
  co_return {};
}

Observable<Unit> RefreshDateObservable() {
  co_await APIConnection::GetUserInfo();
  Hold blocker = UIManager::ShowTapBlocker();
  co_await DownloadBroker::DownloadInGame();
  blocker.Release();

  co_await BattleUtil::StoreChallengedNumObservable(true);
  GardenManager::ActivateBadge();
  VelmoraStackableDialogManager::RestackLoginBonus();
  MatchingUtil::UpdateMatchableReferenceDate();

  blocker = UIManager::ShowTapBlocker();
  co_await GardenManager::RefreshBackgroundObservable();
  co_return {};
}

Observable<bool> GreetPartnerObservable(int64_t shareUserId) {
  const auto answer = co_await APIConnection::MQTellConnection();
  const bool isConnected = Contains(answer.userIdList, shareUserId);
  if (const auto player = GardenManager::GetPlayer(); player && isConnected) player->TellPairWillAppear();
  co_return isConnected;
}

Observable<Unit> ChangeGardenObservable(UserGardenInfo shareUserGarden) {
  // Once begun, the change runs to its end or to its failure whoever waits for it: a caller's view that closes
  // meanwhile cannot leave a half-built garden behind.
  return Observable<Unit>::Defer([garden = std::move(shareUserGarden)] {
    const Completer<Unit> done;
    RunChange(garden, done).Subscribe();
    return done.AsObservable();
  });
}

Observable<Unit> GoToGardenObservable(int64_t userGardenId) {
  const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), userGardenId);
  if (!garden) co_return {};
  ApplicationContext::SetAndSaveCurrentUserGardenId(userGardenId);
  GardenManager::PlayCurrentGardenPairButtonSelectedAnimation();
  co_await ChangeGardenObservable(*garden);
  co_return {};
}

}  // namespace velmora::GardenChange
