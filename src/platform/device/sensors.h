// Location, acceleration and the vibrator.
#pragma once

#include <cstdint>

#include "base/lifetime.h"
#include "platform/device/device_info.h"
#include "platform/geometry.h"

namespace velmora {

namespace LocationService {

enum class State { Stopped, Initializing, Running, Failed };

// Whether location is switched on and the app may use it.
bool IsEnabledByUser();
void Start(float desiredAccuracyMeters, float updateDistanceMeters);
void Stop();
State Status();
DeviceLocation LastFix();

}  // namespace LocationService

// At rest, except for a short while after the device was shaken.
class Accelerometer {
 public:
  Accelerometer();
  Accelerometer(const Accelerometer&) = delete;
  Accelerometer& operator=(const Accelerometer&) = delete;

  // In units of the standard gravity.
  Vec3 Acceleration() const;

 private:
  double _shakenUntil = 0;
  Lifetime _lifetime;
};

namespace Vibrator {

void Vibrate(int64_t milliseconds);

}  // namespace Vibrator
}  // namespace velmora
