#include "server/api/connection.h"

#include <mutex>

#include "base/format.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "platform/device/device_info.h"
#include "server/api/hooks.h"

namespace velmora {
namespace APIConnection {
namespace {

// In single precision, as the wait has always been counted: the 1500th check of a 30 s time-out comes to 30000 ms
// exactly and passes, and the 1501st fails, reading 30019.
constexpr float kSendRequestWaitIntervalSeconds = 0.02f;

Resettable<bool> gIsGateTaken{false};
int64_t gCallGeneration = 0;

struct ServerClock {
  std::mutex mutex;
  DateTime reference = Device::LocalNow();
  std::optional<double> referenceTakenAt;
};

ServerClock& Clock() {
  static Resettable<ServerClock> clock;
  return *clock;
}

bool IsGateFree(int attempt, const std::string& url, double timeOutSeconds) {
  const double waitedMilliseconds =
      static_cast<double>(static_cast<float>(attempt) * kSendRequestWaitIntervalSeconds) * 1000.0;
  if (waitedMilliseconds > timeOutSeconds * 1000) {
    throw std::runtime_error(Format("API waiter timed out: {0}", static_cast<int64_t>(waitedMilliseconds)));
  }
  if (gIsGateTaken) {
    Log(Format("【Wait】({0})： {1}", attempt, url));
    return false;
  }
  if (attempt > 1) Log(Format("【Run】({0})：{1}", attempt, url));
  return true;
}

}  // namespace

bool IsRunningSendRequest() { return gIsGateTaken; }

int64_t CallGeneration() { return gCallGeneration; }

void AbandonCallsMadeSoFar() { ++gCallGeneration; }

Observable<Unit> WaitSendRequestWillFinish(std::string url, double timeOutSeconds) {
  return Observable<Unit>::Defer([url = std::move(url), timeOutSeconds] {
    return RealInterval(kSendRequestWaitIntervalSeconds)
        .StartWith({})
        .Where([=, attempt = 0]() mutable { return IsGateFree(++attempt, url, timeOutSeconds); })
        .First();
  });
}

Hold TakeGate(std::string url) {
  gIsGateTaken = true;
  return Hold([url = std::move(url)] {
    Log("【Release】：" + url);
    gIsGateTaken = false;
  });
}

DateTime CurrentTime() {
  ServerClock& clock = Clock();
  const std::scoped_lock lock(clock.mutex);
  if (!clock.referenceTakenAt) return clock.reference;
  return clock.reference + TimeSpan::FromSeconds(Time::RealNow() - *clock.referenceTakenAt);
}

void SetCurrentTime(DateTime time) {
  ServerClock& clock = Clock();
  const std::scoped_lock lock(clock.mutex);
  clock.reference = time;
  clock.referenceTakenAt = Time::RealNow();
}

}  // namespace APIConnection

ApiHookTable& ApiHooks() {
  static Resettable<ApiHookTable> hooks;
  return *hooks;
}

}  // namespace velmora
