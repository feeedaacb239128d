/*
 * Connects the interface and the avatars to the garden, event, shop and matching code through
 * hooks: function fields on shared objects, which callers use without including those features.
 * StartInterface is the entry point. It prepares the texts, fills the hooks group by group and
 * starts the UIManager last. The hooks look up the player and the garden's state when they are
 * called, not when they are set, so they can be filled before a garden exists.
 */
#include "app/ui_wiring.h"

#include "avatar/garden_player.h"
#include "features/matching/matching_availability.h"
#include "features/oshamas/oshamas_state.h"
#include "features/rush_event/rush_event_flows.h"
#include "features/shop/open_shop.h"
#include "garden/realtime/garden_mq_publisher.h"
#include "garden/scene/camera_controller.h"
#include "garden/scene/garden_manager.h"
#include "garden/scene/input_source.h"
#include "ui/dialogs/item_detail_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_hooks.h"
#include "ui/toast/toast_manager.h"
#include "util/locale/localed_text_resource.h"

namespace velmora {
namespace {

void TellNotAvailable() {
  const std::string notice = Text("[FEATURE_NOT_AVAILABLE]");
  // Repeated taps on a missing feature leave one toast instead of a pile of equal ones.
  if (!ToastManager::ExistsSameMessage(notice)) ToastManager::Add({.message = notice, .answersTap = true});
}

void WireGarden() {
  CameraController::Init();
  AvatarHooks().isPairLoggedIn = &GardenManager::IsPairLoggedIn;
  AvatarHooks().canShowAvatar = &GardenManager::CanShowAvatar;
  // Asked for anew at each call and handed out as a plain pointer, so the caller does not own the
  // publisher.
  AvatarHooks().publisher = [] { return GardenManager::GetGardenMQPublisher().get(); };
  uiHooks.setGardenInputEnabled = [](bool isEnabled) { InputSource::isEnabled = isEnabled; };
  uiHooks.showOffPanels = &GardenManager::ShowOffPanels;
  uiHooks.showOnPanels = &GardenManager::ShowOnPanels;
  uiHooks.isMainCameraInLoveArea = [] { return CameraController::IsMainCameraInLoveArea(); };
  uiHooks.moveCameraIntoGarden = [](float seconds) {
    return CameraController::PlayAnimationObservable(seconds, CameraController::GardenStartPosition(), true,
                                                     Ease::InOutSine);
  };
}

void WireCameraMode() {
  uiHooks.setScreenShotMode = [](bool isOn) {
    if (const auto player = GardenManager::GetPlayer()) player->SetScreenShotMode(isOn);
    // The layer is switched with or without a player: off while the mode is on, and back on when
    // it ends.
    CameraController::SwitchLayer(!isOn, {LayerMaskType::FieldObjectUI});
  };
  uiHooks.showAvatarBackground = [](bool isShown, float seconds) {
    return Observable<Unit>::Create([=](const Observer<Unit>& faded) {
      const auto player = GardenManager::GetPlayer();
      // With no player there is nothing to fade, but the observable must still finish, or whoever
      // awaits it would wait forever.
      if (!player) return faded.Finish();
      // The observer is captured by copy, because the callback runs when the fade ends, after this
      // function may have returned.
      player->ShowBackground(isShown, true, seconds, [faded] { faded.Finish(); });
    });
  };
  uiHooks.showAvatarBackgroundCopyright = [](bool isShown) {
    if (const auto player = GardenManager::GetPlayer()) player->ShowAvatarBackgroundCopyRight(isShown);
  };
}

void WireEvents() {
  uiHooks.isOshamasOpen = [] { return OshamasUtil::GetIsOpenedOshamas(); };
  uiHooks.isRushEventOpen = RushEventUtil::GetIsUserOpened;
}

void WireCurrencyBar() {
  // AsUnit drops the dialog's own result, so that the caller learns only that it has ended.
  uiHooks.openOrbShop = [] { return ShopUtil::OpenOrbShopDialogObservable().AsUnit(); };
  uiHooks.openCoinShop = [] { return ShopUtil::OpenCoinShopDialogObservable().AsUnit(); };
  uiHooks.openMatchingCardShop = [] { return ShopUtil::OpenMatchingCardShopDialogObservable().AsUnit(); };
  uiHooks.openSuperMatchingCardShop = [] {
    return MatchingUtil::OpenShopDialogObservable(PropertyType::SuperMatchingCard, true);
  };
  uiHooks.openItemDetail = [](ItemType type, int64_t itemId) {
    return ItemDetailDialogFactory::Create({.itemType = type, .itemId = itemId});
  };
}

void WireDebugOverlay() {
  uiHooks.createDebugItem = [](const Widget&) {
    NotBuiltYet("DebugItem", TellPlayer::No);
    return Widget();
  };
  uiHooks.createDebugConsole = [](const Widget&) {
    NotBuiltYet("DebugConsole", TellPlayer::No);
    return Widget();
  };
}

}  // namespace

void StartInterface() {
  LocaledTextResource::Init();
  SetNotBuiltYetNotice(&TellNotAvailable);
  WireGarden();
  WireCameraMode();
  WireEvents();
  WireCurrencyBar();
  WireDebugOverlay();
  // Last, so that whatever the manager builds finds the texts loaded and the hooks set.
  UIManager::Start();
}

}  // namespace velmora
