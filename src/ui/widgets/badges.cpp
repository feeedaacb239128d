/*
 * Plays a button's balloon as one awaited tween sequence, and polls the server's clock to hide a
 * badge once its end time has come.
 */
#include "ui/widgets/badges.h"

#include "base/scheduler.h"
#include "platform/tween/tween.h"
#include "records/qen_env.h"

namespace velmora {
namespace {

constexpr float kAnimationTime = 0.2f;
constexpr float kVisibleTime = 3;
constexpr Vec2 kRise{0, 24};

Observable<Unit> ShowBalloon(Label balloon, std::string message) {
  balloon.SetText(message);
  // Alpha and offset are reset before the balloon is activated, so that it starts unseen and in
  // place whatever the last run left. It then takes 0.2 + 3 + 0.2 = 3.4 seconds.
  balloon.SetAlpha(0);
  balloon.SetOffset({});
  balloon.SetActive(true);
  co_await Tween::Sequence(balloon)
      .Append(Tween::Fade(balloon, 1, kAnimationTime).SetEase(Ease::InOutSine))
      .Join(Tween::Shift(balloon, kRise, kAnimationTime))
      .AppendInterval(kVisibleTime)
      .Append(Tween::Fade(balloon, 0, kAnimationTime).SetEase(Ease::InOutSine))
      .Join(Tween::Shift(balloon, {}, kAnimationTime))
      .Finished();
  balloon.SetActive(false);
  co_return {};
}

}  // namespace

Observable<Unit> ButtonWithBadgeAndBalloon::ShowMessageObservable(std::string message) const {
  return ShowBalloon(Label(Find("balloon")), std::move(message));
}

void ButtonWithBadgeAndTimer::SetTimer(DateTime endTime) {
  // A timer set earlier would otherwise still hide the badge at its old time.
  DisposeTimer();
  // The badge goes at the first tick at or after the end time, even if that time has already
  // passed; Take(1) then ends the polling.
  _timer = Interval(1)
               .Where([endTime] { return endTime <= QenEnv::Now(); })
               .Take(1)
               .Subscribe([badge = badge()] { badge.SetActive(false); })
               .AddTo(*this);
}

}  // namespace velmora
