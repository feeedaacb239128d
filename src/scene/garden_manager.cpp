/*
 * Gives the rest of the app one place to reach the current garden window, held in a single shared
 * pointer. Init sets it, and Dispose or the end of the window's background loader clears it. Most
 * functions only pass their call on. With no garden open, commands do nothing, getters return
 * null, and observables still yield a value so that whoever waits on them can go on.
 */
#include "scene/garden_manager.h"

#include "avatar/garden_player.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "prefs/badge.h"
#include "records/user/user_data.h"
#include "scene/background_loader.h"

namespace velmora::GardenManager {
namespace {

std::shared_ptr<GardenWindow> window;

Observable<Unit> Done() { return Observable<Unit>::Return(); }

// Two separate packs let an argument differ from the parameter it converts to, as a std::string
// passed for a const std::string&. With one shared pack the deduction would conflict. Arguments
// are taken by value.
template <class... Parameters, class... Arguments>
void Forward(void (GardenWindow::*operation)(Parameters...), Arguments... arguments) {
  if (window) (*window.*operation)(arguments...);
}

}  // namespace

void Init(std::shared_ptr<GardenWindow> gardenUIScript) {
  window = std::move(gardenUIScript);
  // A scene may end without Dispose, as when the app quits.
  window->bgLoader->lifetime().Add([bound = window.get()] {
    // If a second window was set before the first one's loader ends, the pointers differ and the
    // newer window stays.
    if (window.get() == bound) window.reset();
  });
}

void Dispose() {
  if (!window) return;
  window->bgLoader->Clear();
  if (window->player) {
    // Sent before the player's object is destroyed, as the player itself does the telling.
    window->player->TellPairWillDisappear();
    window->player->object().Destroy();
  }
  if (window->pair) window->pair->object().Destroy();
  window->windowObject().Destroy();
  window.reset();
}

void SetActive(bool isActive) {
  if (window) window->windowObject().SetActive(isActive);
}

std::shared_ptr<GardenPlayer> GetPlayer() { return window ? window->player : nullptr; }
std::shared_ptr<GardenPlayer> GetPair() { return window ? window->pair : nullptr; }
std::shared_ptr<GardenMQPublisher> GetGardenMQPublisher() { return window ? window->publisher : nullptr; }
std::shared_ptr<BackgroundLoader> GetBackgroundLoader() { return window ? window->bgLoader : nullptr; }
bool IsPairLoggedIn() { return window && window->IsPairLoggedIn(); }
// True without a window, unlike the other queries here, so a partner's visibility then depends on
// the area alone.
bool CanShowAvatar() { return !window || window->canShowAvatar; }
void SetCanShowAvatar(bool canShow) { Forward(&GardenWindow::SetCanShowAvatar, canShow); }
void RemovePairPlayer() { Forward(&GardenWindow::RemovePairPlayer); }

void AddPairPlayer(float x, float y, float z, bool isLoveArea) {
  Forward(&GardenWindow::AddPairPlayer, x, y, z, isLoveArea);
}

// Without a player the hold is empty and there is nothing to release.
Hold DisableInput() { return GetPlayer() ? GetPlayer()->DisableInput() : Hold(); }

void Sync() { Forward(&GardenWindow::Sync); }
// Only hiding lets the caller choose about the header; ShowOnPanels always passes true for it.
void ShowOffPanels(bool isShowHeader) { Forward(&GardenWindow::ShowPanels, false, isShowHeader); }
void ShowOnPanels() { Forward(&GardenWindow::ShowPanels, true, true); }
void ShowOnFooter() { Forward(&GardenWindow::ShowFooter, true); }
void ShowOffFooter() { Forward(&GardenWindow::ShowFooter, false); }
void ShowOnArrowButton() { Forward(&GardenWindow::ShowArrowButton, true); }
void ShowOffArrowButton() { Forward(&GardenWindow::ShowArrowButton, false); }
void ExpandPairButton(bool expands) { Forward(&GardenWindow::ExpandPairButton, expands, true); }
void SetMyThumbanilFrameImage(int64_t shareUserId) { Forward(&GardenWindow::SetMyThumbnailFrameImage, shareUserId); }
void SetMyThumbnail() { Forward(&GardenWindow::SetMyThumbnail); }
void RefreshPairButton() { Forward(&GardenWindow::RefreshPairButton); }
void RefreshTopLeftButtonPosition() { Forward(&GardenWindow::RefreshTopLeftButtonPosition); }
void CreateTimelineBalloon(const std::string& message) { Forward(&GardenWindow::CreateTimelineBalloon, message); }
void SetGardenPowerPanel(bool isShowHGP) { Forward(&GardenWindow::SetGardenPowerPanel, isShowHGP); }
void SetGpPanelOperatingStatus(bool isOperating) { Forward(&GardenWindow::SetGpPanelOperatingStatus, isOperating); }
void UpdateLockStateUIByTutorialId() { Forward(&GardenWindow::UpdateLockStateUIByTutorialId); }
void UpdateLockStateUIByTask() { Forward(&GardenWindow::UpdateLockStateUIByTask); }
void RefreshAfterTask() { Forward(&GardenWindow::RefreshAfterTask); }

void PlayCurrentGardenPairButtonSelectedAnimation() {
  Forward(&GardenWindow::PlayCurrentGardenPairButtonSelectedAnimation);
}

void ActivateFooterTab(FooterTabType type, int footerUITabValue, int64_t footerUIInitialValue,
                       FooterCustomActionType footerCustomActionType) {
  Forward(&GardenWindow::ActivateFooterTab, type, footerUITabValue, footerUIInitialValue, footerCustomActionType);
}

void LightFooterTab(FooterTabType type) { Forward(&GardenWindow::LightFooterTab, type); }

// The caller has to keep the returned hold for as long as the animation plays. Releasing it clears
// the flag only: the panels stay hidden until something shows them again, such as ShowOnPanels.
Hold HidePanelsForTaskAnimation() {
  ShowOffPanels(false);
  if (window) window->isPlayingTaskCompleteAnimation = true;
  return Hold([] {
    // Looks the window up again, as the garden may have closed while the hold was kept.
    if (window) window->isPlayingTaskCompleteAnimation = false;
  });
}

void SetReadyToShowStackDialog(bool isReady) {
  // Without a garden the value is dropped, not remembered for the next window. The two setters
  // below do the same.
  if (window) window->readyToShowStackDialog = isReady;
}

void SetIsNeedCheckTriggerTutorial(bool isNeed) {
  if (window) window->isNeedCheckTriggerTutorial = isNeed;
}

void SetReadyToShowFashionContestBalloon(bool isReady) {
  if (window) window->readyToShowFashionContestBalloon = isReady;
}

Observable<Unit> PlayFadeInAnimationObservable(float focusTime) {
  // Without a garden this completes at once, so a sequence that awaits it is not held up.
  return window ? window->PlayFadeInAnimationObservable(focusTime) : Done();
}

Observable<Unit> ChangeGardenObservable(const UserGardenInfo& userGarden) {
  return window ? window->ChangeGardenObservable(userGarden) : Done();
}

Observable<Unit> RefreshObservable(bool isForce) { return window ? window->RefreshObservable(isForce) : Done(); }
Observable<Unit> RefreshDateObservable() { return window ? window->RefreshDateObservable() : Done(); }
Observable<bool> GreetPartnerObservable(int64_t shareUserId) {
  // No garden means no greeting, so the answer is false and not an observable without a value.
  return window ? window->GreetPartnerObservable(shareUserId) : Observable<bool>::Return(false);
}

void ActivateBadge(bool isActivatePicturebookBadge) {
  try {
    if (window) window->ActivateBadge(isActivatePicturebookBadge);
  } catch (const std::exception& error) {
    // An exception from the badges ends here in the log, so the caller's own work goes on.
    Log(Format("Error Activate Badge: {0}", error.what()));
  }
}

void ActivateBadge(const UserDataInfo& userData) {
  if (!window) return;
  // The ids are stored on the device, so what counts as seen is a matter of this device's
  // preferences.
  const auto seenIds = LocalPrefsUtil::Badge::PicturebookCompletedUserPicturebookStatusIdList.Get();
  // True as soon as one status is not among the seen ids: seen {1, 2} against {1, 2, 3} gives
  // true, and an empty list gives false. The bool result picks the overload above, which logs
  // errors.
  ActivateBadge(std::ranges::any_of(userData.userPicturebookStatusList,
                                    [&](const auto& status) { return !Contains(seenIds, status.id); }));
}

void ActivateBadge(GardenBadge badge) {
  // Passes on a single badge, where the bool overload leaves the choice of badges to the window.
  if (window) window->ActivateBadge(badge);
}

}  // namespace velmora::GardenManager
