/*
 * Runs the garden scene from the title to play. Activate prepares fonts, preferences and user
 * data, builds the background, avatar and screen behind the cover, waits for the start button if
 * one is asked for, and then fades the garden in. OnLoadComplete starts the last jobs, which bring
 * the panels back. The cover handed over in the parameters steers much of this: with it come the
 * cloud and the fade, and without it neither is made. Deactivate takes down what the scene set up.
 */
#include "shell/start/garden_game_controller.h"

#include "avatar/avatar_animation_asset.h"
#include "avatar/avatar_thumbnail_manager.h"
#include "base/log.h"
#include "base/observable_ops.h"
#include "features/notices/notice_queue.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/system.h"
#include "master/master_update.h"
#include "platform/app.h"
#include "platform/device/device_info.h"
#include "platform/graphics/pictures.h"
#include "scene/background_loader.h"
#include "scene/garden_avatars.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/resource_manager.h"
#include "services/core/scenes/scene_loader.h"
#include "services/core/sound/sound_manager.h"
#include "services/core/vibration/vibration.h"
#include "shell/screen/garden_ui.h"
#include "shell/start/garden_start.h"
#include "shell/start/local_state.h"
#include "ui/covers/title_canvas.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/font_manager.h"
#include "ui/framework/layers.h"
#include "ui/framework/overlays.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

constexpr float kFadeInTime = 2;

// Behind the title's cover, which lies among the windows.
Widget CloudParent() { return Canvas::Layer("titleCloudParent", 50); }

}  // namespace

Observable<Unit> GardenGameController::Activate(SceneParameters parameters) {
  _dummyCanvas = parameters.dummyCanvas;
  Platform::SetTargetFrameRate(ConfigData::Instance().fpsHigh);
  // The garden's header shows the player's own thumbnail, which is read from the disk while the garden is made, and
  // the pictures of the avatar's parts are looked for and parsed meanwhile too.
  if (const auto& avatar = ApplicationContext::UserData().userAvatar) {
    AvatarThumbnailManager::ReadAheadFromDisk(AvatarThumbnailManager::kDefaultQueueKey,
                                              AvatarThumbnailManager::GetUserThumbnailUniqueKey(*avatar));
    Pictures::ReadAhead(AvatarAnimationAsset::PicturesOf(*avatar));
  }
  co_await FontManager::LoadObservable(LanguageUtil::GetInAppLanguage());
  // Restoring comes before the update by trigger below. It overwrites the played spot tutorials
  // with the server's state, and would undo what the update stored if it ran after it.
  co_await GardenLocalState::RestorationLocalPrefsIfNeededObservable();
  co_await GardenStart::RefreshEventsObservable();
  GardenLocalState::UpdateMyGardenTutorialPrefsByTrigger();
  // Made under the same condition as the call of FadeIn, which uses the cloud without a check.
  if (_dummyCanvas) _titleCloud = UIManager::CreateContent<TitleCloud>(CloudParent());
  // This may replace the user data, from which BuildGarden takes the avatar, so it comes first.
  // When the fetch is given up it ends without a value, and nothing below runs.
  co_await GardenStart::ChooseGardenObservable();
  co_await BuildGarden();
  // On a worker; the start goes on on the main thread.
  co_await MasterRecord::LoadMasterDataSecond();
  UIManager::DestroyLoadingProgressBar();

  if (parameters.isShowStartButton) {
    VelmoraStackableDialogManager::InitCoupleOfferEffectIsPlaying();
    ShowCacheClearButton();
    co_await ShowStartButtonObservable();
  }

  // Held to the end of the coroutine, so taps are blocked through the fade and the receipt of the
  // hearts.
  const Hold blocker = UIManager::ShowTapBlocker();
  SoundManager::Bgm().Play("Sound/BGM/BGM");
  if (_dummyCanvas) co_await FadeIn();
  co_await GardenStart::ReceiveHeartsObservable();
  co_return {};
}

Observable<Unit> GardenGameController::BuildGarden() {
  const auto loader = BackgroundLoader::CreateGarden();
  // The side jobs run while the background loads, and the build goes on when both are done. A side
  // job given up still counts as done.
  co_await WhenAll(loader->SetBackgroundObservable(), GardenStart::RunSideJobsObservable());
  UIManager::UpdateLoadingProgressBar(100, 100);

  // A copy, so the avatar and the pet below come from the same record whatever happens to the user
  // data during the awaits. The value must be there: value() throws without an avatar.
  const UserAvatarInfo userAvatar = ApplicationContext::UserData().userAvatar.value();
  const auto player = co_await GardenAvatars::AddAvatarObservable(userAvatar);
  // The screen takes the player, so the avatar is added first. isFadingIn matches the condition on
  // which Activate calls FadeIn.
  GardenUIRequest screen{.player = player, .bgLoader = loader, .isFadingIn = _dummyCanvas != nullptr};
  screen.propertyGroupType = PropertyGroupType::CloverHeartCoinOrb;
  co_await GardenUIFactory::Create(std::move(screen));
  // The panels stay off through the start button and the fade, until
  // GardenStart::CompleteObservable shows them again.
  GardenManager::ShowOffPanels();
  // A petId of 0 makes no pet. The pet is attached to the player, which must exist by now.
  if (userAvatar.petId >= 1) co_await GardenAvatars::CreatePetObservable(userAvatar.petId, player);
  co_return {};
}

Observable<Unit> GardenGameController::ShowStartButtonObservable() {
  const auto title = std::dynamic_pointer_cast<DummyTitleCanvas>(_dummyCanvas);
  // The cast gives null both without a cover and with one of another kind, as on the way back from
  // the simulated garden; the button then goes among the dialogs.
  const auto start =
      UIManager::CreateContent<TapToStartButton>(title ? title->GetStartButtonBase() : UIManager::DialogParent());
  _startButton = start->widget();
  // Activate waits here until the player taps.
  co_await ButtonExtension::OnClickIntentAsObservable(start->button, ButtonClickIntent::OnlyOneTap);

  VibrationManager::Vibrate(VibrationConfig::titleScreen);
  // Both buttons go at once, so the cache cannot be cleared from here while the start goes on.
  _startButton.Destroy();
  _cacheClearButton.Destroy();
  if (ConstSettings::IsEnabledLowMemoryMonitoring() && ResourceManager::IsLowMemoryDevice()) {
    ResourceManager::StartLowMemoryMonitoring(AvatarThumbnailManager::DisposeAllCache);
  }
  co_return {};
}

void GardenGameController::ShowCacheClearButton() {
  const auto clear = UIManager::CreateContent<CacheClearButton>(UIManager::DialogParent());
  _cacheClearButton = clear->widget();
  // The subscription captures this and is tied to the button's content, so it ends with the
  // button.
  ButtonExtension::OnClickIntentAsObservable(clear->button).Subscribe([this] { return ClearCache(); }).AddTo(*clear);
}

Observable<Unit> GardenGameController::ClearCache() {
  const auto answer = co_await CommonDialogFactory::CreateConfirm(Text("[CACHE_CLEAR_CONFIRM]"), Text("[CACHE_CLEAR]"));
  // Anything but a yes leaves the cache and the scene as they are, and the button stays for
  // another try.
  if (!answer.IsYes()) co_return {};
  Hold loading = UIManager::ShowLoadingView();
  ResourceManager::CacheClear();
  // Released by hand, since the end of the scope comes only after the player has closed the next
  // dialog.
  loading.Release();
  co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CACHE_CLEAR]"), Text("[CACHE_CLEAR_COMPLETE]"));
  Dispose();
  SceneLoader::ChangeScene(SceneType::Title);
  co_return {};
}

Observable<Unit> GardenGameController::FadeIn() {
  co_await WhenAll(_dummyCanvas->PlayFadeOutAnimationObservable(), _titleCloud->PlayFadeOutAnimationObservable(),
                   GardenManager::PlayFadeInAnimationObservable(kFadeInTime));
  _titleCloud->widget().Destroy();
  co_return {};
}

void GardenGameController::OnLoadComplete() {
  Log("GardenGameController. OnLoadComplete.");
  GardenStart::CompleteObservable().Subscribe();
}

Observable<Unit> GardenGameController::Deactivate() {
  Dispose();
  GardenManager::Dispose();
  PropertyManager::Dispose();
  ToastManager::Dispose();
  TutorialManager::Stop();
  return Observable<Unit>::Return();
}

void GardenGameController::Dispose() {
  // Reached from ClearCache and from Deactivate. The buttons may be gone already after a tap on
  // start, or were not made at all.
  _startButton.Destroy();
  _cacheClearButton.Destroy();
  if (_titleCloud) _titleCloud->widget().Destroy();
  // A cover whose widget still exists goes back into the parameters. ClearCache relies on this
  // order, as it calls Dispose before it changes the scene.
  if (_dummyCanvas && _dummyCanvas->widget()) param.dummyCanvas = _dummyCanvas;
}

}  // namespace velmora
