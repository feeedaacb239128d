/*
 * Imitates a phone's sensors from the device's traits, the clock and the platform's shake event.
 * Start records when it was called, and Status works out the state from that on every call, so no
 * timer is needed. Location and vibrator requests are journaled, while readings are not.
 */
#include "platform/device/sensors.h"

#include <chrono>

#include "base/format.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "platform/app.h"
#include "platform/device/journal.h"
#include "platform/device/permissions.h"

namespace velmora {

namespace LocationService {
namespace {

Resettable<std::optional<double>> startedAt;
// The wall-clock second of the first fix after the service started.
Resettable<double> fixedAt{0.0};

}  // namespace

bool IsEnabledByUser() {
  return Device::Traits().location.isEnabled && Permissions::IsGranted(Permissions::kFineLocation);
}

void Start(float desiredAccuracyMeters, float updateDistanceMeters) {
  startedAt = Time::RealNow();
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // The fix is stamped in advance: a start at second 1000 with a delay of 0.2 gives 1000.2.
  fixedAt = std::chrono::duration<double>(sinceEpoch).count() + Device::Traits().location.secondsToFirstFix;
  Journal::Write(
      "location",
      {"start", {{"accuracy", ToString(desiredAccuracyMeters)}, {"distance", ToString(updateDistanceMeters)}}});
}

void Stop() { startedAt->reset(); }

State Status() {
  if (!startedAt->has_value()) return State::Stopped;
  // Checked on each call, so taking the permission away after the start turns the state to Failed.
  if (!IsEnabledByUser()) return State::Failed;
  // With a delay of 0.2 seconds, the state is Initializing 0.1 seconds after the start and Running
  // after 0.3.
  return Time::RealNow() - **startedAt < Device::Traits().location.secondsToFirstFix ? State::Initializing
                                                                                     : State::Running;
}

DeviceLocation LastFix() {
  DeviceLocation fix = Device::Traits().location;
  // A positive timestamp in the traits wins over the computed one.
  if (fix.timestamp <= 0) fix.timestamp = fixedAt;
  return fix;
}

}  // namespace LocationService

Accelerometer::Accelerometer() {
  constexpr double kShakeSeconds = 1.5;
  // The handler holds `this`, so the subscription is tied to the object's lifetime. A new shake
  // restarts the period: shakes at seconds 10 and 11 last until 12.5.
  Platform::On(Platform::DeviceEvent::Shake)
      .Subscribe([this] { _shakenUntil = Time::RealNow() + kShakeSeconds; })
      .AddTo(_lifetime);
}

Vec3 Accelerometer::Acceleration() const {
  constexpr float kShakeStrength = 2.5f;
  return {Time::RealNow() < _shakenUntil ? kShakeStrength : 0, -1, 0};
}

void Vibrator::Vibrate(int64_t milliseconds) {
  // Zero and negative durations are dropped without an entry.
  if (milliseconds > 0) Journal::Write("vibrator", {"vibrate", {{"milliseconds", ToString(milliseconds)}}});
}

}  // namespace velmora
