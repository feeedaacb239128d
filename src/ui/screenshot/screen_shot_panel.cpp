/*
 * Runs the screen from which the player takes pictures of the garden or the avatar. Opening it
 * turns on screenshot mode and closing it turns that off. A shot captures the picture first, then
 * plays the flash under a tap blocker, and finally opens the confirm panel or an error notice.
 * Other code reaches the open panel only through the factory, which looks it up to move its action
 * icons.
 */
#include "platform/tween/tween.h"
#include "services/core/sound/sound_manager.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_hooks.h"
#include "ui/screenshot/camera_roll.h"
#include "ui/screenshot/screen_shot_panels.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

constexpr float kDefaultAnchoredPosition = 213;
constexpr float kAnchoredPositionAtOpenActionPanel = 395;
constexpr float kAnimationTime = 0.1f;
constexpr float kModeChangeTime = 1;
constexpr float kWhiteoutDelayTime = 0.5f;
constexpr float kWhiteoutFadeTime = 0.5f;

class ScreenShotPanelUIScript : public GenericScreenShotPanelBase<ScreenShotPanelRequest, ScreenShotPanelResponse> {
 public:
  static constexpr auto kTemplate = "screen_shot_panel";

  void Init() override {
    UIHooks().setScreenShotMode(true);
    UIHooks().showOffPanels(false);
    PropertyManager::SetPropertyGroup(PropertyGroupType::None);

    // The tap sound is off because Shoot plays a shutter sound of its own.
    OnTap(_screenShotButton, [this] { return Shoot(); }, {.isPlaySE = false});
    OnTapOnce(_closeButton, [this] { return Leave(); });
    OnTap(_modeChangeButton, [this] { return ChangeMode(); });
    _modeChangeButton.SetActive(param().isAvatarScreenShot);
    SetModeChangeButtonText();
    // Runs on after Init returns; the panel stays hidden until the popups are through.
    ShowSpotPopups().Subscribe();
  }

  // Also when it is closed by force.
  void Close() override { UIHooks().setScreenShotMode(false); }

  Observable<Unit> PlayButtonPositionAnimationObservable(bool isOpenActionPanel) {
    // Held until the coroutine ends, so taps are blocked for the whole move.
    const Hold blocker = UIManager::ShowScreenShotPanelTapBlocker();
    // A shift from the resting place, not a position: 395 - 213 = 182 when the action panel opens,
    // and 0 to come back.
    const float lift = isOpenActionPanel ? kAnchoredPositionAtOpenActionPanel - kDefaultAnchoredPosition : 0;
    co_return co_await Tween::Shift(_actionIconPanel, {0, lift}, kAnimationTime).SetEase(Ease::InOutExpo).Finished();
  }

 private:
  Observable<Unit> Shoot() {
    Hold blocker = UIManager::ShowScreenShotPanelTapBlocker();
    const bool isAvatar = param().isAvatarScreenShot;
    // Zero duration puts the background in its final state before the capture, even if a mode
    // change is still fading.
    if (isAvatar) co_await UIHooks().showAvatarBackground(!_isHideBackground, 0);
    // Taken before the flash is put on screen, so the white does not show in the picture.
    const std::optional<Bitmap> picture = TakePicture();
    SoundManager::Sfx().ForcePlay("Sound/SE/Garden/TakeScreenShot", false);
    co_await ScreenShotWhiteoutEffectItem::PlayAnimationObservable();
    // Released by hand, since this coroutine goes on until the next panel is answered and would
    // keep the blocker over it.
    blocker.Release();

    // The panel may have been closed during the flash.
    if (!widget()) co_return {};
    if (picture) {
      co_await ScreenShotConfirmPanelFactory::Create({*picture, isAvatar});
    } else {
      co_await ScreenShotCommonPanelFactory::Create({Text("[ERROR]"), Text("[SCREENSHOT_ERROR_MESSAGE_1]")});
    }
    co_return {};
  }

  std::optional<Bitmap> TakePicture() const {
    UIHooks().showAvatarBackgroundCopyright(param().isAvatarScreenShot);
    // Takes the mark away again when the function returns, after the picture is made, so it shows
    // only during the capture.
    const Hold copyright([] { UIHooks().showAvatarBackgroundCopyright(false); });
    return CameraRollUtil::TakeScreenShot(param().isAvatarScreenShot, _isHideBackground);
  }

  Observable<Unit> Leave() {
    // An avatar action window on top is closed first, and the panel answers only once that has
    // finished.
    if (UIManager::IsCurrentWindow("AvatarActionUIScript")) {
      co_await UIManager::CloseWindowObservable(WindowAnimationType::GardenWindow);
    }
    CloseAndAnswer();
    co_return {};
  }

  Observable<Unit> ChangeMode() {
    _isHideBackground = !_isHideBackground;
    SetModeChangeButtonText();
    // The flag and the button's text change at once; only the background takes the second to fade.
    return UIHooks().showAvatarBackground(!_isHideBackground, kModeChangeTime);
  }

  Observable<Unit> ShowSpotPopups() {
    widget().SetActive(false);
    co_await SpotPopupController::DisplaySpotPopupObservable(widget().Tag());
    widget().SetActive(true);
    PropertyManager::SetPropertyGroup(PropertyGroupType::None);
    co_return {};
  }

  void SetModeChangeButtonText() {
    _modeChangeButton.SetText(Text(_isHideBackground ? "[SCREENSHOT_MODE_AVATAR]" : "[SCREENSHOT_MODE_CARD]"));
  }

  Button _screenShotButton{this, "screenShotButton"};
  Button _closeButton{this, "closeButton"};
  Button _modeChangeButton{this, "modeChangeButton"};
  Widget _actionIconPanel{this, "actionIconPanel"};

  // Stays false for garden pictures, as the button that flips it is shown only for avatar ones.
  bool _isHideBackground = false;
};

}  // namespace

Observable<ScreenShotPanelResponse> ScreenShotPanelFactory::Create(ScreenShotPanelRequest request) {
  return ShowScreenShotPanel<ScreenShotPanelUIScript>(request);
}

Observable<Unit> ScreenShotPanelFactory::PlayButtonPositionAnimationObservable(bool isOpenActionPanel) {
  const auto panel = std::dynamic_pointer_cast<ScreenShotPanelUIScript>(UIManager::CurrentScreenShotPanel());
  // With no panel open, or one of another kind on top, the cast gives null and the caller gets an
  // observable that needs no animation.
  return panel ? panel->PlayButtonPositionAnimationObservable(isOpenActionPanel) : Observable<Unit>::Return();
}

Observable<Unit> ScreenShotWhiteoutEffectItem::PlayAnimationObservable() {
  const Widget flash = Widget::Instantiate("screen_shot_whiteout", UIManager::ScreenShotPanelParent());
  // Destroys the flash however the coroutine ends, so no white layer is left behind.
  const Hold onScreen([flash] { flash.Destroy(); });
  // Full white for 0.5 seconds, then 0.5 to fade: Shoot waits 1 second in all.
  co_return co_await Tween::Fade(flash, 0, kWhiteoutFadeTime).SetDelay(kWhiteoutDelayTime).Finished();
}

}  // namespace velmora
