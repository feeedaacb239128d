#include "app/ui_wiring.h"

#include "ui/framework/factory.h"
#include "ui/framework/ui_hooks.h"
#include "ui/toast/toast_manager.h"
#include "util/locale/localed_text_resource.h"

namespace velmora {
namespace {

void TellNotAvailable() {
  const std::string notice = Text("[FEATURE_NOT_AVAILABLE]");
  if (!ToastManager::ExistsSameMessage(notice)) ToastManager::Add(notice);
}

void WireGarden() {
  uiHooks.setGardenInputEnabled = [](bool) { NotBuiltYet("InputSource::isEnabled", TellPlayer::No); };
  uiHooks.showOffPanels = [](bool) { NotBuiltYet("GardenManager::ShowOffPanels", TellPlayer::No); };
  uiHooks.showOnPanels = [] { NotBuiltYet("GardenManager::ShowOnPanels", TellPlayer::No); };
  uiHooks.isMainCameraInLoveArea = [] {
    NotBuiltYet("CameraController::IsMainCameraInLoveArea", TellPlayer::No);
    return false;
  };
  // To the stored camera height, clamped to the rig's range, with z in the default position's ratio; to the default
  // position itself when that height is not above 0. InOutSine, and the target becomes the initial position.
  uiHooks.moveCameraIntoGarden = [](float) {
    NotBuiltYet("CameraController::PlayAnimationObservable", TellPlayer::No);
    return Observable<Unit>::Return();
  };
}

void WireCameraMode() {
  // Also hides the layer FieldObjectUI from the main camera while it is on.
  uiHooks.setScreenShotMode = [](bool) { NotBuiltYet("GardenPlayer::SetScreenShotMode", TellPlayer::No); };
  uiHooks.showAvatarBackground = [](bool, float) {
    NotBuiltYet("GardenPlayer::ShowBackground", TellPlayer::No);
    return Observable<Unit>::Return();
  };
  uiHooks.showAvatarBackgroundCopyright = [](bool) {
    NotBuiltYet("GardenPlayer::ShowBackgroundCopyright", TellPlayer::No);
  };
}

void WireEvents() {
  uiHooks.isOshamasOpen = [] {
    NotBuiltYet("OshamasUtil::GetIsOpenedOshamas", TellPlayer::No);
    return false;
  };
  uiHooks.isRushEventOpen = [] {
    NotBuiltYet("RushEventUtil::GetIsUserOpened", TellPlayer::No);
    return false;
  };
}

void WireCurrencyBar() {
  uiHooks.openOrbShop = [] { return ViewNotBuiltYet("ShopUtil::OpenOrbShopDialogObservable"); };
  uiHooks.openCoinShop = [] { return ViewNotBuiltYet("ShopUtil::OpenCoinShopDialogObservable"); };
  uiHooks.openMatchingCardShop = [] { return ViewNotBuiltYet("ShopUtil::OpenMatchingCardShopDialogObservable"); };
  // For PropertyType::SuperMatchingCard, without the question about missing items.
  uiHooks.openSuperMatchingCardShop = [] { return ViewNotBuiltYet("MatchingUtil::OpenShopDialogObservable"); };
  uiHooks.openItemDetail = [](ItemType, int64_t) { return ViewNotBuiltYet("ItemDetailDialogFactory"); };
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
  UIManager::Start();
}

}  // namespace velmora
