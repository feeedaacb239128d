#include "services/core/shake/furufuru_manager.h"

#include "base/scheduler.h"

namespace velmora {
namespace {

constexpr float kSampleIntervalSeconds = 0.1f;
constexpr double kStrengthAtRest = 0.980665;
constexpr double kHitThreshold = 1.0;
constexpr size_t kHitsOfAShake = 5;

bool IsHit(Vec3 acceleration) {
  return std::abs(std::hypot(acceleration.x, acceleration.y, acceleration.z) - kStrengthAtRest) >= kHitThreshold;
}

}  // namespace

void VelmoraFurufuruManager::Activate(std::function<void()> onFurufuruStarted,
                                      std::function<void()> onFurufuruFinished) {
  Stop();
  _hits.reset();
  _elapsedSeconds = 0;
  _isShaking = false;
  _onStarted = std::move(onFurufuruStarted);
  _onFinished = std::move(onFurufuruFinished);
  EveryFrame().Subscribe([this] { Update(); }).AddTo(_sampling);
}

void VelmoraFurufuruManager::Update() {
  _elapsedSeconds += Time::Delta();
  if (_elapsedSeconds < kSampleIntervalSeconds) return;
  _elapsedSeconds = 0;

  _hits <<= 1;
  _hits[0] = IsHit(_accelerometer.Acceleration());
  const bool isShaking = _hits.count() >= kHitsOfAShake;
  if (isShaking == std::exchange(_isShaking, isShaking)) return;
  // A copy, since the report may activate this manager anew.
  const auto report = isShaking ? _onStarted : _onFinished;
  if (report) report();
}

}  // namespace velmora
