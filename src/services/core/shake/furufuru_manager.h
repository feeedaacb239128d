// Tells when the player is shaking the phone.
#pragma once

#include <bitset>
#include <functional>

#include "base/lifetime.h"
#include "platform/device/sensors.h"

namespace velmora {

// A screen that listens for shaking holds one; sampling ends with it.
class VelmoraFurufuruManager {
 public:
  // Starts afresh, as not shaking. Either action may be empty.
  void Activate(std::function<void()> onFurufuruStarted, std::function<void()> onFurufuruFinished);
  // Reports no finish.
  void Stop() { _sampling.Clear(); }

 private:
  static constexpr size_t kKeptSamples = 30;

  void Update();

  Accelerometer _accelerometer;
  // Which of the latest samples were jolts.
  std::bitset<kKeptSamples> _hits;
  float _elapsedSeconds = 0;
  bool _isShaking = false;
  std::function<void()> _onStarted;
  std::function<void()> _onFinished;
  Lifetime _sampling;
};

}  // namespace velmora
