/*
 * Drives the main loop: each call to Scheduler::Advance moves the scaled and unscaled clocks, runs
 * what other threads posted, then ticks one frame subject. The delays, intervals and waits are all
 * filters over that subject, so they are checked once a frame and none needs a timer of its own.
 * The state sits in one Loop, of which other threads use the posted list, under its mutex, and the
 * atomics. Background work runs on its own thread and comes back as a posted action, which feeds
 * the subscriber on the main thread.
 */
#include "base/scheduler.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "base/unhandled_error.h"

namespace velmora {
namespace {

// Keeps a sum of frame times from missing its deadline by a rounding error.
constexpr double kTolerance = 1e-6;

struct Job {
  detail::Sink out;
  std::thread thread;
};

struct Loop {
  double now = 0;
  std::atomic<double> realNow = 0;  // The server clock is read from other threads.
  float delta = 0;
  float realDelta = 0;
  int64_t frame = 0;
  float scale = 1;
  // A list, so that each Hold can keep an iterator that stays valid while others come and go.
  std::list<float> heldScales;
  Subject<Unit> frames;
  std::list<Job> jobs;

  std::atomic<int> backgroundWork = 0;
  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;
  std::function<void()> postedNotice;  // Under postedMutex, so that it never runs once it is replaced.
};

// Never destroyed, as other statics use it in their destructors.
Loop& TheLoop() {
  static Loop& loop = *new Loop;
  return loop;
}

// Swaps the list out, so that the actions run without the lock and may post again; what they post
// waits for the next run.
std::vector<std::function<void()>> TakePosted() {
  const std::lock_guard lock(TheLoop().postedMutex);
  return std::exchange(TheLoop().posted, {});
}

// Deferred, so that each subscription counts from its own start.
Observable<Unit> Every(double seconds, double (*clock)()) {
  return Observable<Unit>::Defer([=] {
    return EveryFrame().Where([=, due = clock() + seconds]() mutable {
      if (clock() + kTolerance < due) return false;
      due += seconds;
      // With a period of 1 and due at 1, a frame at 1.2 emits and the next is due at 2, without
      // drift. A frame at 4.5 would leave it due at 3, already past, so it becomes 5.5.
      if (due <= clock()) due = clock() + seconds;
      return true;
    });
  });
}

}  // namespace

double Time::Now() { return TheLoop().now; }
double Time::RealNow() { return TheLoop().realNow; }
float Time::Delta() { return TheLoop().delta; }
float Time::RealDelta() { return TheLoop().realDelta; }
int64_t Time::FrameCount() { return TheLoop().frame; }

float Time::Scale() { return TheLoop().heldScales.empty() ? TheLoop().scale : TheLoop().heldScales.back(); }
void Time::SetScale(float scale) { TheLoop().scale = scale; }

Hold Time::HoldScale(float scale) {
  std::list<float>& scales = TheLoop().heldScales;
  return Hold([&scales, held = scales.insert(scales.end(), scale)] { scales.erase(held); });
}

void Scheduler::Advance(double realDeltaSeconds) {
  Loop& loop = TheLoop();
  // Read before anything runs, so a scale changed during this frame counts from the next.
  const double delta = realDeltaSeconds * Time::Scale();
  ++loop.frame;
  loop.realNow += realDeltaSeconds;
  loop.now += delta;
  loop.realDelta = static_cast<float>(realDeltaSeconds);
  loop.delta = static_cast<float>(delta);
  RunPosted();
  loop.frames.OnNext();
}

void Scheduler::RunPosted() {
  for (const auto& action : TakePosted()) {
    // Caught one by one, so that a failing action does not drop those after it.
    try {
      action();
    } catch (...) {
      ReportUnhandledError(ErrorMessage(std::current_exception()));
    }
  }
}

bool Scheduler::HasBackgroundWork() {
  // Work posts its result before it ends, so the count has to be read first.
  if (TheLoop().backgroundWork > 0) return true;
  const std::lock_guard lock(TheLoop().postedMutex);
  return !TheLoop().posted.empty();
}

void Scheduler::Shutdown() {
  Loop& loop = TheLoop();
  detail::Flow::UnwindAll();
  // Destroying a thread that is still joinable ends the process, so all are joined before the jobs
  // go.
  for (Job& job : loop.jobs) job.thread.join();
  // The posted results hold iterators into the jobs and have to be dropped before these are
  // cleared.
  TakePosted();
  std::exchange(loop.jobs, {}).clear();
  loop.frames.Detach();
  detail::Flow::UnwindAll();
}

Observable<Unit> EveryFrame() {
  return Observable<Unit>::Defer([] {
    // Subscribed to in frame 7, even from a handler of that frame's tick, it first emits in frame
    // 8.
    return TheLoop().frames.AsObservable().Where([first = Time::FrameCount()] { return Time::FrameCount() > first; });
  });
}

Observable<Unit> NextFrame() { return EveryFrame().First(); }
// A count of 3 skips two frames and emits on the third.
Observable<Unit> DelayFrames(int count) { return EveryFrame().Skip(count - 1).First(); }
Observable<Unit> Delay(double seconds) { return Interval(seconds).First(); }
Observable<Unit> RealDelay(double seconds) { return RealInterval(seconds).First(); }
Observable<Unit> Interval(double seconds) { return Every(seconds, Time::Now); }
Observable<Unit> RealInterval(double seconds) { return Every(seconds, Time::RealNow); }

Observable<Unit> WaitUntil(std::function<bool()> condition) {
  return EveryFrame().StartWith({}).Where(std::move(condition)).First();
}

void PostToMainThread(std::function<void()> action) {
  const std::lock_guard lock(TheLoop().postedMutex);
  TheLoop().posted.push_back(std::move(action));
  // Runs with the mutex held, so a notice must not post or replace the notice itself.
  if (TheLoop().postedNotice) TheLoop().postedNotice();
}

void SetPostedNotice(std::function<void()> notice) {
  const std::lock_guard lock(TheLoop().postedMutex);
  TheLoop().postedNotice = std::move(notice);
}

BackgroundWork::BackgroundWork() { ++TheLoop().backgroundWork; }
// A copy counts as work of its own, since its destructor will count down too.
BackgroundWork::BackgroundWork(const BackgroundWork&) : BackgroundWork() {}
BackgroundWork::~BackgroundWork() { --TheLoop().backgroundWork; }

detail::Stream detail::Timeout(Stream source, double seconds) {
  return Stream(NewStep([=](const void*, const Sink& out) {
    RealDelay(seconds).Subscribe([out] { out.OnError(std::make_exception_ptr(TimeoutError())); }).AddTo(out);
    // The timer's callback also holds the sink and would keep it open after a source that ends
    // without a word. If the sink has already ended, this does nothing.
    source.Forward(out).WhenEnded([out] { out.Abandon(); });
  }));
}

detail::Stream detail::RunInBackground(std::function<std::shared_ptr<const void>()> work) {
  return Stream(NewStep([work = std::move(work)](const void*, const Sink& out) {
    // The sink stays in the list of jobs, so that the other thread never touches it.
    std::list<Job>& jobs = TheLoop().jobs;
    const auto job = jobs.insert(jobs.end(), {.out = out});
    // `busy` is counted before the thread starts and until its closure is destroyed, which is
    // after the result was posted.
    job->thread = std::thread([work, job, &jobs, busy = BackgroundWork()] {
      std::shared_ptr<const void> result;
      std::exception_ptr error;
      try {
        result = work();
      } catch (...) {
        error = std::current_exception();
      }
      PostToMainThread([job, &jobs, result = std::move(result), error = std::move(error)] {
        // Copied before the erase, which destroys the job's sink and could otherwise close the
        // subscription before the result arrives.
        const Sink out = job->out;
        job->thread.join();
        jobs.erase(job);
        // If the subscriber has left meanwhile, the work still ran to its end and these calls do
        // nothing.
        if (error) return out.OnError(error);
        out.Next(result.get());
        out.OnCompleted();
      });
    });
  }));
}

}  // namespace velmora
