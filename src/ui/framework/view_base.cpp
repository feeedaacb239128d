/*
 * Moves windows and dialogs in and out and takes closing views off their stacks. The play methods
 * set the starting pose and start the tweens, or finish at once when there is no frame or the type
 * is None. A view that closes itself goes through CloseObservable to LeaveStack, which each kind
 * of view overrides to reach its own stack in the screen manager.
 */
#include "ui/framework/view_base.h"

#include <cxxabi.h>

#include <cstdlib>

#include "base/scheduler.h"
#include "platform/tween/tween.h"
#include "ui/framework/ui_config.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

constexpr float kFrameOutAnchorPosition = 1620;
constexpr float kFrameInAnchorPosition = 46;
constexpr float kFrameInitialPosition = 7.5f * UIConfig::kCanvasUnitsPerWorldUnit;

Observable<Unit> AtOnce() { return Observable<Unit>::Return(); }

// The resting place outside the canvas: below for the garden type, right for FooterWindowRight and
// left for any other. Opening starts here and closing ends here, so a window leaves on the side it
// came from if the type is the same.
Vec2 OffScreen(WindowAnimationType type) {
  const float distance = UIConfig::frameOutPosition * UIConfig::kCanvasUnitsPerWorldUnit;
  if (type == WindowAnimationType::GardenWindow) return {0, -distance};
  return {type == WindowAnimationType::FooterWindowRight ? distance : -distance, 0};
}

// The ease applies to the garden type alone; footer slides ignore it and have a duration of their
// own.
Observable<Unit> SlideWindow(const Widget& frame, Vec2 to, WindowAnimationType type, Ease verticalEase) {
  if (type != WindowAnimationType::GardenWindow) {
    return Tween::Shift(frame, to, UIConfig::footerAnimationTime).Finished();
  }
  return Tween::Shift(frame, to, UIConfig::windowAnimationTime).SetEase(verticalEase).Finished();
}

// Mirrors one distance for both sides: 46 gives x = 46 for Right and x = -46 for Left.
Vec2 Sideways(DialogAnimationType type, float distance) {
  return {type == DialogAnimationType::Right ? distance : -distance, 0};
}

}  // namespace

std::string ViewBase::ClassName() const {
  // The demangler allocates its result with malloc, so free must release it.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view name = demangled.get();
  // Keeps what follows the last colon: "velmora::SeedDialogUIScript" becomes "SeedDialogUIScript".
  // With no colon, rfind gives npos, adding 1 wraps to 0 and the whole name stays.
  return std::string(name.substr(name.rfind(':') + 1));
}

Observable<Unit> ViewBase::CloseObservable() {
  // Leaves the stack before the wait, so whoever resumes in the next frame finds this view already
  // gone from it.
  LeaveStack();
  co_return co_await NextFrame();
}

Observable<Unit> WindowBaseCore::PlayOpenAnimationObservable(WindowAnimationType type) {
  // Stored ahead of the early return, because LeaveStack needs the type even for a window without
  // a frame.
  _animationType = type;
  if (!_windowFrame || type == WindowAnimationType::None) return AtOnce();
  _windowFrame.SetOffset(OffScreen(type));
  return SlideWindow(_windowFrame, {}, type, Ease::InOutQuart);
}

Observable<Unit> WindowBaseCore::PlayCloseAnimationObservable(WindowAnimationType type) {
  if (!_windowFrame || type == WindowAnimationType::None) return AtOnce();
  return SlideWindow(_windowFrame, OffScreen(type), type, Ease::InOutExpo);
}

Observable<Unit> WindowBaseCore::CloseObservable(WindowAnimationType type) {
  // Must be set before the base method runs, since LeaveStack takes the type from this field.
  _animationType = type;
  return CloseObservable();
}

void WindowBaseCore::LeaveStack() { UIManager::CloseWindow(*this, _animationType); }

Observable<Unit> DialogBaseCore::PlayOpenAnimationObservable(DialogAnimationType type) {
  if (!_dialogFrame || type == DialogAnimationType::None) return AtOnce();
  const float time = UIConfig::dialogAnimationTime;
  if (type != DialogAnimationType::Center) {
    _dialogFrame.SetOffset(Sideways(type, kFrameInitialPosition));
    return Tween::Shift(_dialogFrame, Sideways(type, kFrameInAnchorPosition), time).Finished();
  }
  // The pop-in starts from a scaled, transparent frame. Scaling takes twice as long as fading, so
  // the dialog is opaque halfway through and the overshoot of OutBack is seen in full.
  _dialogFrame.SetScale(_dialogFrame.Scale() * UIConfig::openLocalScale);
  _dialogFrame.SetAlpha(0);
  return Tween::Sequence(_dialogFrame)
      .Append(Tween::Scale(_dialogFrame, 1, 2 * time).SetEase(Ease::OutBack))
      .Join(Tween::Fade(_dialogFrame, 1, time))
      .Finished();
}

Observable<Unit> DialogBaseCore::PlayCloseAnimationObservable(DialogAnimationType type) {
  if (!_dialogFrame || type == DialogAnimationType::None) return AtOnce();
  const float time = UIConfig::dialogAnimationTime;
  if (type != DialogAnimationType::Center) {
    return Tween::Shift(_dialogFrame, Sideways(type, kFrameOutAnchorPosition), time).Finished();
  }
  // Relative to the present scale, so a dialog closed while still opening carries on from its
  // current size.
  const float scale = _dialogFrame.Scale() * UIConfig::closeLocalScale;
  return Tween::Sequence(_dialogFrame)
      .Append(Tween::Scale(_dialogFrame, scale, time).SetEase(Ease::InOutBack))
      .Join(Tween::Fade(_dialogFrame, 0, time))
      .Join(Tween::Fade(_grayOutImage, 0, time))
      .Finished();
}

void DialogBaseCore::LeaveStack() { UIManager::CloseDialog(*this); }

void ScreenShotPanelBase::LeaveStack() { UIManager::CloseScreenShotPanel(*this); }

Observable<Unit> ScreenShotPanelBase::Taps(const Button& button, ButtonClickIntent intent, ClickOptions options) const {
  // Set here whatever the caller passed, so every tap bound through the helpers of a panel carries
  // the flag.
  options.isScreenShotPanel = true;
  return ButtonExtension::OnClickIntentAsObservable(button, intent, options);
}

}  // namespace velmora
