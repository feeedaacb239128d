/*
 * Samples the accelerometer at intervals and reports when shaking starts and when it ends. All
 * managers share one detector, which keeps the latest samples as bits and compares their count
 * with a threshold. Activating it ends the earlier sampling, clears the history and puts the new
 * callbacks in place before the frame subscription starts.
 */
#include "services/core/shake/furufuru_manager.h"

#include <bitset>

#include "base/lifetime.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "platform/device/sensors.h"

namespace velmora {
namespace {

constexpr float kSampleIntervalSeconds = 0.1f;
constexpr double kStrengthAtRest = 0.980665;
constexpr double kHitThreshold = 1.0;
constexpr size_t kKeptSamples = 30;
// Five jolts among the last 30 samples make a shake. If samples 1 to 5 are jolts and the rest are
// still, the start is reported at sample 5 and the finish at sample 31, when the first jolt drops
// out: at least 2.6 seconds later.
constexpr size_t kHitsOfAShake = 5;

// A strength of 2.0 differs by about 1.02 and is a hit; 1.9 differs by about 0.92 and is not. Even
// a strength of 0 differs by only 0.98, so weak readings never count.
bool IsHit(Vec3 acceleration) {
  return std::abs(std::hypot(acceleration.x, acceleration.y, acceleration.z) - kStrengthAtRest) >= kHitThreshold;
}

struct Detector {
  Accelerometer accelerometer;
  // Which of the latest samples were jolts.
  std::bitset<kKeptSamples> hits;
  float elapsedSeconds = 0;
  bool isShaking = false;
  std::function<void()> onStarted;
  std::function<void()> onFinished;
  // The holder that activated it last, while it samples.
  const VelmoraFurufuruManager* owner = nullptr;
  Lifetime sampling;

  void Update() {
    elapsedSeconds += Time::Delta();
    if (elapsedSeconds < kSampleIntervalSeconds) return;
    // Set to zero rather than reduced by the interval, so a long frame yields one sample, not
    // several to catch up.
    elapsedSeconds = 0;

    hits <<= 1;
    hits[0] = IsHit(accelerometer.Acceleration());
    const bool isShakingNow = hits.count() >= kHitsOfAShake;
    // Stores the new state and compares it with the old one, so a report is made only on a change.
    if (isShakingNow == std::exchange(isShaking, isShakingNow)) return;
    // A copy, since the report may activate the detector anew.
    const auto report = isShakingNow ? onStarted : onFinished;
    if (report) report();
  }

  void Stop() {
    sampling.Clear();
    owner = nullptr;
  }
};

Detector& TheDetector() {
  static Resettable<Detector> detector;
  return *detector;
}

}  // namespace

VelmoraFurufuruManager::~VelmoraFurufuruManager() {
  // A holder that has been replaced must not end its successor's sampling, hence the test.
  if (TheDetector().owner == this) TheDetector().Stop();
}

void VelmoraFurufuruManager::Activate(std::function<void()> onFurufuruStarted,
                                      std::function<void()> onFurufuruFinished) {
  Detector& detector = TheDetector();
  detector.Stop();
  detector.hits.reset();
  detector.elapsedSeconds = 0;
  detector.isShaking = false;
  detector.onStarted = std::move(onFurufuruStarted);
  detector.onFinished = std::move(onFurufuruFinished);
  detector.owner = this;
  EveryFrame().Subscribe([&detector] { detector.Update(); }).AddTo(detector.sampling);
}

void VelmoraFurufuruManager::Stop() { TheDetector().Stop(); }

}  // namespace velmora
