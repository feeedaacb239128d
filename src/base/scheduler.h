// The main loop's time, and streams that run on it. Nothing here reads a real clock: whoever calls
// Scheduler::Advance decides how time passes. All times are in seconds.
#pragma once

#include <stdexcept>

#include "base/hold.h"
#include "base/observable.h"

namespace velmora {

namespace Time {

double Now();  // since the start, scaled
double RealNow();
float Delta();  // of this frame, scaled
float RealDelta();
int64_t FrameCount();

float Scale();
void SetScale(float scale);
// Overrides the scale while held; of several holds the newest counts.
Hold HoldScale(float scale);

}  // namespace Time

namespace Scheduler {

// Runs one frame: moves the clocks, runs what was posted, then frame streams and timers in order of subscription.
void Advance(double realDeltaSeconds);
// Runs what was posted, without a frame passing.
void RunPosted();
// Whether a BackgroundWork exists or something posted has yet to run.
bool HasBackgroundWork();
// Waits for the background threads, drops every timer and unwinds every flow. The scheduler stays usable.
void Shutdown();

}  // namespace Scheduler

// None of these emits in the frame in which it was subscribed to.
Observable<Unit> EveryFrame();
Observable<Unit> NextFrame();
Observable<Unit> DelayFrames(int count);
Observable<Unit> Delay(double seconds);
Observable<Unit> RealDelay(double seconds);
// At most once a frame; periods that a long frame skipped are not made up for.
Observable<Unit> Interval(double seconds);
Observable<Unit> RealInterval(double seconds);

// Emits once `condition` holds: at once if it does, else asking once a frame.
Observable<Unit> WaitUntil(std::function<bool()> condition);

class TimeoutError : public std::runtime_error {
 public:
  TimeoutError() : runtime_error("The operation has timed out.") {}
};

// Callable from any thread.
void PostToMainThread(std::function<void()> action);
// Called, from whichever thread posts, once something is posted for the main thread; none by default. A main thread
// that sleeps until its next event, as it does between a virtual clock's frames, is woken by it to take up at once
// what a thread has finished.
void SetPostedNotice(std::function<void()> notice);

// Marks work that takes real time (a thread, a request), so that a virtual clock can wait for it. Any thread.
class BackgroundWork {
 public:
  BackgroundWork();
  BackgroundWork(const BackgroundWork&);
  BackgroundWork& operator=(const BackgroundWork&) = default;
  ~BackgroundWork();
};

namespace detail {
Stream Timeout(Stream source, double seconds);
Stream RunInBackground(std::function<std::shared_ptr<const void>()> work);
}  // namespace detail

// Fails with TimeoutError unless `source` ends within the unscaled time.
template <class T>
Observable<T> Timeout(const Observable<T>& source, double seconds) {
  return Observable<T>(detail::Timeout(source.stream(), seconds));
}

// Passes a value, then drops those that follow within the unscaled time.
template <class T>
Observable<T> ThrottleFirst(Observable<T> source, double seconds) {
  return Observable<T>::Defer([source, seconds] {
    return source.Where([seconds, openAt = 0.0]() mutable {
      if (Time::RealNow() < openAt) return false;
      openAt = Time::RealNow() + seconds;
      return true;
    });
  });
}

// Passes a value once the unscaled time has gone by without another.
template <class T>
Observable<T> Debounce(const Observable<T>& source, double seconds) {
  return source.SelectLatest(
      [seconds](const T& value) { return RealDelay(seconds).Select([value] { return value; }); });
}

// Runs `work` on another thread and gives its result (Unit for void), or its exception, on the main thread.
template <class F>
auto RunInBackground(F work) {
  using Result = std::invoke_result_t<F&>;
  using Value = std::conditional_t<std::is_void_v<Result>, Unit, Result>;
  return Observable<Value>(detail::RunInBackground([work = std::move(work)]() mutable -> std::shared_ptr<const void> {
    if constexpr (std::is_void_v<Result>) {
      work();
      return std::make_shared<Unit>();
    } else {
      return std::make_shared<Value>(work());
    }
  }));
}

}  // namespace velmora
