/*
 * Turns a vibration entry into text, and passes its Android time to the device after checking the
 * stored setting at each call.
 */
#include "services/core/vibration/vibration.h"

#include "base/format.h"
#include "platform/device/sensors.h"
#include "prefs/config.h"

namespace velmora {

std::string VibrationConfigItem::ToString() const {
  return Format("{0} - iOS ID : '{1}'; Android time: '{2}'", label, iosId, androidTime);
}

void VibrationManager::Vibrate(const VibrationConfigItem& item) {
  if (LocalPrefsUtil::Config::EnableVibration.Get()) Vibrator::Vibrate(item.androidTime);
}

}  // namespace velmora
