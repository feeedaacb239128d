/*
 * Builds the streams for clicks, holds and repeated taps on buttons. A click passes the finger
 * check, then the limit on repeats, then the press with its sound and animation, and only then
 * reaches the subscriber. The hold streams start anew at each pointer down, and a new press
 * replaces the one before it.
 */
#include "services/util/extensions/button_extension.h"

#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "platform/input.h"
#include "platform/tween/tween.h"
#include "services/core/core_hooks.h"

namespace velmora::ButtonExtension {
namespace {

constexpr double kTapInterval = 0.5;
constexpr float kPressedScale = 0.95f;
constexpr float kPressTime = 0.05f;
constexpr double kHoldTickMs = 200;

Observable<Unit> Accepted(const Observable<Unit>& clicks, ButtonClickIntent intent) {
  switch (intent) {
    case ButtonClickIntent::OnlyOneTap: return clicks.First();
    case ButtonClickIntent::IntervalTap: return ThrottleFirst(clicks, kTapInterval);
    case ButtonClickIntent::Normal: break;
  }
  return clicks;
}

// Takes the button by value, because the coroutine goes on after the caller's reference may be
// gone. The blocker lives as long as the coroutine, so it covers the whole animation.
Observable<Unit> Press(Button button, ClickOptions options) {
  const Hold blocker = CoreHooks().blockTapsWhilePressed(options.isScreenShotPanel);
  if (options.isPlaySE) PlayClickSound();
  if (!options.isPlayAnimation) co_return {};

  const float scale = button.Scale();
  // Puts the scale back if the animation is cut short. Otherwise the button would stay shrunken,
  // and the next press would take that size as its normal one.
  const Hold pressed([button, scale] { button.SetScale(scale); });
  co_await Tween::Sequence(button)
      .Append(Tween::Scale(button, scale * kPressedScale, kPressTime))
      .Append(Tween::Scale(button, scale, kPressTime))
      .IgnoreTimeScale()
      .Finished();
  co_return {};
}

// What a tick that comes `elapsedMs` after the press reports. The first tick of the hold, and the one on which it
// becomes a long hold, are pauses.
std::optional<ButtonTapType> HoldReport(double elapsedMs, double holdMs, double longHoldMs) {
  // With 1000 and 2000 ms, the tick at 1200 reports nothing, those at 1400, 1600 and 1800 report
  // Holding, 2000 reports nothing, and 2200 and later report LongHolding.
  if (elapsedMs > longHoldMs) return ButtonTapType::LongHolding;
  if (elapsedMs > holdMs + kHoldTickMs && elapsedMs < longHoldMs) return ButtonTapType::Holding;
  return std::nullopt;
}

Observable<ButtonTapType> ReportsOfOnePress(const Button& button, double ms, int switchNum, bool isPlaySE) {
  // Release and delay race and First keeps the winner, so a press gives one Single and one sound
  // however long it lasts.
  const auto tap = Merge(button.OnPointerUp(), RealDelay(ms / 1000)).First().Select([isPlaySE] {
    if (isPlaySE) PlayClickSound();
    return ButtonTapType::Single;
  });
  const auto hold = RealInterval(kHoldTickMs / 1000)
                        .Select([=, tick = 0]() mutable {
                          // Time is counted in ticks, not read from a clock. The counter starts at
                          // 0 for each press because the stream is built anew.
                          return HoldReport(++tick * kHoldTickMs, ms, ms + switchNum * kHoldTickMs);
                        })
                        .Where([](const std::optional<ButtonTapType>& report) { return report.has_value(); })
                        .Select([](const std::optional<ButtonTapType>& report) { return *report; })
                        .TakeUntil(button.OnPointerUp());
  return Merge(tap, hold);
}

}  // namespace

Observable<Unit> OnClickIntentAsObservable(const Button& button, ButtonClickIntent intent, ClickOptions options) {
  // The finger check comes before the limit, so a dropped tap neither uses up OnlyOneTap nor
  // starts the interval.
  return Accepted(button.OnClick().Where(&IsSingleTouch), intent).SelectMany([=] { return Press(button, options); });
}

Observable<ButtonTapType> OnClickAndHoldAsObservable(const Button& button, double ms, int switchNum, bool isPlaySE) {
  return button.OnPointerDown().SelectLatest([=] {
    return Observable<ButtonTapType>::Create([=](const Observer<ButtonTapType>& observer) {
      // Tied to the button, so the reports end with it.
      ReportsOfOnePress(button, ms, switchNum, isPlaySE).Forward(observer).AddTo(button);
    });
  });
}

Observable<Unit> OnHoldAsObservable(const Button& button, double ms, std::function<void()> releaseEvent) {
  // The delay is dropped on an early release, and gives nothing if the button no longer exists
  // when it ends.
  const auto holds = button.OnPointerDown().SelectLatest(
      [=] { return RealDelay(ms / 1000).TakeUntil(button.OnPointerUp()).Where([button] { return bool(button); }); });
  if (!releaseEvent) return holds;
  // The release is merged in for its side effect alone; the filter that is always false keeps it
  // from reaching subscribers as a hold. It therefore runs only while the stream is subscribed.
  return Merge(holds, button.OnPointerUp().Do(releaseEvent).Where([] { return false; }));
}

// No touches at all also passes, as with a click from a mouse.
bool IsSingleTouch() { return Input::Touches().size() <= 1; }

void PlayClickSound() { CoreHooks().playClickSound(); }

}  // namespace velmora::ButtonExtension
