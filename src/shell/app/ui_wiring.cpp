/*
 * Fills the hook tables of the scene, avatar, interface, feature and core folders with functions
 * from folders above them, so that a lower folder can call a higher one without including it.
 * StartInterface runs the groups one after another and starts the UI manager last, when the hooks
 * are in place. The core table is shared with the scene and server wiring, which set other entries
 * of it, so StartApp calls all three before it enters the title. Most entries are plain functions;
 * lambdas adapt those whose arguments or results differ from what the hook offers.
 */
#include "shell/app/ui_wiring.h"

#include "avatar/avatar_thumbnail_manager.h"
#include "avatar/garden_player.h"
#include "features/account/age_verification_util.h"
#include "features/battle/material_battle.h"
#include "features/collaboration/lusken_flows.h"
#include "features/fashion_contest/oshamas_state.h"
#include "features/feature_hooks.h"
#include "features/matching/matching_availability.h"
#include "features/matching/offer_flows.h"
#include "features/notices/notice_queue.h"
#include "features/ranking/ranking_flows.h"
#include "features/rush_event/rush_event_flows.h"
#include "features/settings/option_settings_dialog.h"
#include "features/shop/open_shop.h"
#include "features/tutorial/tutorial_manager.h"
#include "prefs/system.h"
#include "scene/camera_controller.h"
#include "scene/garden_manager.h"
#include "scene/garden_mq_publisher.h"
#include "scene/garden_screen_shot.h"
#include "scene/input_source.h"
#include "scene/scene_hooks.h"
#include "server/context/locale/localed_text_resource.h"
#include "services/core/core_hooks.h"
#include "services/core/sound/sound_manager.h"
#include "services/util/collection_event_state.h"
#include "shell/debug/tools/debug_console.h"
#include "shell/debug/tools/debug_item.h"
#include "shell/screen/badge_manager.h"
#include "shell/taps/farm_drags.h"
#include "shell/taps/tap_dispatch.h"
#include "ui/covers/dummy_canvas.h"
#include "ui/dialogs/item_detail_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/overlays.h"
#include "ui/framework/ui_hooks.h"
#include "ui/framework/ui_manager.h"
#include "ui/widgets/text_input.h"

namespace velmora {
namespace {

// Joins taps, drags, avatars and the camera to the garden. The camera controller is initialised
// before the hooks that use it are set.
void WireGarden() {
  CameraController::Init();
  SceneHooks().dispatchTap = DispatchTap;
  SceneHooks().startFarmDrag = StartFarmDrag;
  SceneHooks().isAgeVerificationNeeded = AgeVerificationUtil::IsNeeded;
  AvatarHooks().isPairLoggedIn = &GardenManager::IsPairLoggedIn;
  AvatarHooks().canShowAvatar = &GardenManager::CanShowAvatar;
  // Hands out a bare pointer that the garden manager goes on owning. It is fetched at each call,
  // so the avatar code should ask again rather than keep it.
  AvatarHooks().publisher = [] { return GardenManager::GetGardenMQPublisher().get(); };
  // Writes a single shared flag, so the last call decides; nothing is counted here, unlike with a
  // Hold.
  UIHooks().setGardenInputEnabled = [](bool isEnabled) { InputSource::isEnabled = isEnabled; };
  UIHooks().showOffPanels = &GardenManager::ShowOffPanels;
  UIHooks().showOnPanels = &GardenManager::ShowOnPanels;
  UIHooks().isMainCameraInLoveArea = [] { return CameraController::IsMainCameraInLoveArea(); };
  UIHooks().isPlayingTutorial = [] { return TutorialManager::isPlayingTutorial(); };
  // The caller's cache key is passed on, while the hook for the partner's face below takes none.
  UIHooks().makeFaceThumbnail = [](const UserAvatarInfo& avatar, const std::string& cacheTypeKey) {
    return AvatarThumbnailManager::CreateUserThumbnailSpriteObservable(avatar, true, cacheTypeKey);
  };
  UIHooks().makeShareUserFaceThumbnail = [](const UserAvatarInfo& avatar) {
    return AvatarThumbnailManager::GetShareUserThumbnailSpriteObservable(avatar, false, true, true);
  };
  // The caller chooses only the duration; the target is the garden's start position and the easing
  // is fixed here.
  UIHooks().moveCameraIntoGarden = [](float seconds) {
    return CameraController::PlayAnimationObservable(seconds, CameraController::GardenStartPosition(), true,
                                                     Ease::InOutSine);
  };
}

void WireCameraMode() {
  // The layer is switched with or without a player. The flag is negated: turning the mode on takes
  // the FieldObjectUI layer out of the camera's view, and turning it off brings it back.
  UIHooks().setScreenShotMode = [](bool isOn) {
    if (const auto player = GardenManager::GetPlayer()) player->SetScreenShotMode(isOn);
    CameraController::SwitchLayer(!isOn, {LayerMaskType::FieldObjectUI});
  };
  // Turns the player's callback into an Observable, so that a caller can wait for the fade. The
  // arguments are captured by value because the inner function may run after this one has
  // returned.
  UIHooks().showAvatarBackground = [](bool isShown, float seconds) {
    return Observable<Unit>::Create([=](const Observer<Unit>& faded) {
      const auto player = GardenManager::GetPlayer();
      // Without a player there is no fade to report its end, so the wait is finished here;
      // otherwise the caller would wait forever.
      if (!player) return faded.Finish();
      // The observer is copied into the callback, as the reference may be gone by the time the
      // fade ends.
      player->ShowBackground(isShown, true, seconds, [faded] { faded.Finish(); });
    });
  };
  UIHooks().showAvatarBackgroundCopyright = [](bool isShown) {
    if (const auto player = GardenManager::GetPlayer()) player->ShowAvatarBackgroundCopyRight(isShown);
  };
  UIHooks().takeGardenScreenShot = GardenScreenShot::Take;
}

// Lets the garden and the interface ask which events are open or shown without knowing the event
// features.
void WireEvents() {
  UIHooks().isOshamasOpen = [] { return OshamasUtil::GetIsOpenedOshamas(); };
  UIHooks().isRushEventOpen = RushEventUtil::GetIsUserOpened;
  // The getter returns the open collaboration or null, and the hook needs only to know whether
  // there is one.
  SceneHooks().isLuskenCollaborationOpen = [] {
    return LuskenCollaborationUtil::GetOpenedLuskenCollaboration() != nullptr;
  };
  SceneHooks().luskenCollaborationSpotShown = LuskenCollaborationUtil::OnSpotShown;
  SceneHooks().isCollectionEventShown = CollectionEventUtil::IsSpotShown;
  SceneHooks().fetchCollectionEventRewards = CollectionEventUtil::FetchReceivableRewardsObservable;
  // The spots' badges follow two of the screen's badge rules.
  BadgeManager::SubScribeGardenFieldObjectBadgeFunc();
  SceneHooks().showsCollectionEventBadge = BadgeManager::IsShowGardenCollectionEventPropertyBadge;
  SceneHooks().showsOshamasBadge = BadgeManager::IsShowGardenOshamasPropertyBadge;
}

// The shops opened with AsUnit drop their own result, so the bar learns that a shop has finished
// but not what was bought.
void WireCurrencyBar() {
  UIHooks().openOrbShop = [] { return ShopUtil::OpenOrbShopDialogObservable().AsUnit(); };
  UIHooks().openCoinShop = [] { return ShopUtil::OpenCoinShopDialogObservable().AsUnit(); };
  UIHooks().openMatchingCardShop = [] { return ShopUtil::OpenMatchingCardShopDialogObservable().AsUnit(); };
  UIHooks().openSuperMatchingCardShop = [] {
    return MatchingUtil::OpenShopDialogObservable(PropertyType::SuperMatchingCard, true);
  };
  // Only the type and id are given; the other fields of the request keep their defaults.
  UIHooks().openItemDetail = [](ItemType type, int64_t itemId) {
    return ItemDetailDialogFactory::Create({.itemType = type, .itemId = itemId});
  };
}

// A feature reaches those above it in the order through these alone.
void WireFeatures() {
  // Goes through a lambda with exactly the hook's two arguments, both passed on unchanged.
  FeatureHooks().sendPairOffer = [](const UserDetailInfo& userDetail, bool isConfirm) {
    return MatchingUtil::SendPairOfferObservable(userDetail, isConfirm);
  };
  FeatureHooks().restackNotices = VelmoraStackableDialogManager::Restack;
  FeatureHooks().openRanking = RankingUtil::OpenRankingDialogObservable;
  FeatureHooks().obtainMaterial = BattleUtil::ObtainMaterialObservable;
  // Opens the system settings narrowed to the chat entries, as the display list holds Chat alone.
  FeatureHooks().openChatSettings = [] {
    return OptionSettingsDialogFactory::Create(
               {.dialogType = OptionSettingsDialogType::System, .displayTypeList = {DisplayType::Chat}})
        .AsUnit();
  };
}

// Gives the core services their views, sounds and clipboard. The entries set by WireScenes and
// WireServerConnection are left alone.
void WireServices() {
  CoreHooks().showLoadingView = UIManager::ShowLoadingView;
  CoreHooks().updateLoadingProgressBar = UIManager::UpdateLoadingProgressBar;
  CoreHooks().liftOverlays = UIManager::LiftOverlays;
  // Closes the windows without an animation.
  CoreHooks().closeAllWindows = [] { UIManager::CloseAllWindow(true, WindowAnimationType::None); };
  CoreHooks().destroyAllViews = UIManager::DestroyAll;
  // Tells the caller whether there was anything to remove: false for a cover without a widget,
  // true once its widget has been destroyed.
  CoreHooks().removeCover = [](DummyCanvas& cover) {
    if (!cover.widget()) return false;
    cover.widget().Destroy();
    return true;
  };
  CoreHooks().copyToClipboard = TextUtil::CopyToClipBoard;
  CoreHooks().isCalendarEntryMasked = AgeVerificationUtil::IsShowMosaic;
  // The caller gets the blocker that fits the kind of panel, and taps stay blocked while it keeps
  // what is returned.
  CoreHooks().blockTapsWhilePressed = [](bool isScreenShotPanel) {
    return isScreenShotPanel ? UIManager::ShowScreenShotPanelTapBlocker() : UIManager::ShowTapBlocker();
  };
  CoreHooks().playClickSound = [] { SoundManager::Sfx().Play("Sound/SE/Common/ButtonClick"); };
}

void WireDebugOverlay() {
  // Returns the plain widget, so that the interface framework need not know the DebugItem type.
  UIHooks().createDebugItem = [](const Widget& parent) {
    return UIManager::CreateContent<DebugItem>(parent)->widget();
  };
  // Finds the DebugItem again on the widget made above; a widget that carries none is left as it
  // is.
  UIHooks().refreshDebugItem = [](const Widget& debugItem) {
    if (const auto item = debugItem.Get<DebugItem>()) item->UpdateUserId();
  };
  // A developer may switch the console off for a while.
  UIHooks().createDebugConsole = [](const Widget& parent) {
    // Read at each creation, so a change of the setting counts from the next console on. When
    // switched off, the caller gets an empty Widget and must allow for it.
    if (!LocalPrefsUtil::System::IsActiveDebugConsole.Get()) return Widget();
    return UIManager::CreateContent<DebugConsole>(parent)->widget();
  };
}

}  // namespace

void StartInterface() {
  LocaledTextResource::Init();
  WireGarden();
  WireCameraMode();
  WireEvents();
  WireCurrencyBar();
  WireFeatures();
  WireDebugOverlay();
  WireServices();
  // Comes last, because the interface may call the hooks as soon as it starts.
  UIManager::Start();
}

}  // namespace velmora
