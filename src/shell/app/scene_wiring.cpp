/*
 * Fills the hooks through which the scene loader gets its controllers and camera mode, and listens
 * for the device's pause and resume events. Both events go through one handler, which updates the
 * local push notifications in whatever scene is active and takes the garden's own steps only in
 * the garden. WireScenes defines the templates first, so it has to run before StartApp preloads
 * the title.
 */
#include "shell/app/scene_wiring.h"

#include "avatar/garden_player.h"
#include "base/format.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "features/battle/battle_game_controller.h"
#include "features/title/title_loader.h"
#include "platform/app.h"
#include "platform/device/settings_store.h"
#include "platform/scene/scenes.h"
#include "prefs/config.h"
#include "scene/camera_controller.h"
#include "scene/garden_manager.h"
#include "server/api/user_data.h"
#include "services/core/core_hooks.h"
#include "services/core/scenes/scene_loader.h"
#include "services/util/reminders/reminders.h"
#include "shell/start/garden_game_controller.h"
#include "shell/start/simulated_garden_game_controller.h"
#include "ui/covers/title_canvas.h"
#include "ui/framework/overlays.h"
#include "ui/items/harvest_basket_item.h"

namespace velmora {
namespace {

// Makes a new controller at each call; a type without a branch here gets null.
std::shared_ptr<ISceneLoadable> MakeController(SceneType type) {
  if (type == SceneType::Title) return std::make_shared<TitleLoader>();
  if (type == SceneType::Garden) return std::make_shared<GardenGameController>();
  if (type == SceneType::Battle) return std::make_shared<BattleGameController>();
  if (type == SceneType::SimulatedGarden) return std::make_shared<SimulatedGardenGameController>();
  return nullptr;
}

// The camera height is stored even when there is no player to tell.
void LeaveGarden() {
  if (const auto player = GardenManager::GetPlayer()) player->TellPairWillDisappear();
  LocalPrefsUtil::Config::CameraHeight.Set(CameraController::Position().y);
}

// The user data is fetched before the background is rebuilt, so that the rebuild starts after the
// answer has arrived. The garden may be left during either wait.
Observable<Unit> ReturnToGarden() {
  if (const auto player = GardenManager::GetPlayer()) {
    // During a warp the player is only marked to be shown on the ground, and the pair is not told
    // from here.
    if (player->isPlayingWarpAnimation()) {
      player->SetIsToShowOnGround(true);
    } else {
      player->TellPairWillAppear();
    }
  }
  co_await APIConnection::UserFetch();
  while (SceneLoader::IsInGarden() && !GardenManager::CanReload()) co_await NextFrame();
  // The loop above also ends when the garden is left, and then there is nothing to rebuild.
  if (!SceneLoader::IsInGarden()) co_return {};
  // Lives until the coroutine ends, so taps are blocked during the rebuild but not during the
  // fetch before it.
  const Hold blocker = UIManager::ShowTapBlocker();
  co_await GardenManager::RefreshBackgroundObservable();
  co_return {};
}

void OnApplicationPause(bool isPaused) {
  Log(Format("OnApplicationPause: {0}", isPaused));
  VelmoraPushNotificationManager::UpdateLocalPushNotification(isPaused);
  if (!SceneLoader::IsInGarden()) return;
  if (isPaused) {
    LeaveGarden();
  } else {
    // Each return asks for what changed while the app was away; a rebuild still running is waited for.
    ReturnToGarden().Subscribe();
  }
}

// What each scene shows first, for its templates to be compiled while the scene before it is still at work.
void DefineScenes() {
  Scenes::Define(SceneLoader::NameOf(SceneType::Title), {.templates = {DummyTitleCanvas::kTemplate, "title_menu"}});
  Scenes::Define(SceneLoader::NameOf(SceneType::Garden),
                 {.templates = {TitleCloud::kTemplate, "garden_ui", HarvestBasketItem::kTemplate,
                                CacheClearButton::kTemplate, TapToStartButton::kTemplate}});
}

}  // namespace

void WireScenes() {
  DefineScenes();
  CoreHooks().makeController = MakeController;
  CoreHooks().setCameraMode = CameraController::SetCameraMode;
  // The save follows the handler, and so comes after LeaveGarden has set the camera height.
  Platform::On(Platform::DeviceEvent::Pause).Subscribe([] {
    OnApplicationPause(true);
    // The system may end an app in the background without a word.
    Device::Settings().Save();
  });
  Platform::On(Platform::DeviceEvent::Resume).Subscribe([] { OnApplicationPause(false); });
}

}  // namespace velmora
