/*
 * Reads the advertising id, stores it in the local preferences and emits it.
 */
#include "services/core/analytics/advertising_manager.h"

#include "base/format.h"
#include "base/log.h"
#include "platform/device/measurement.h"
#include "prefs/system.h"

namespace velmora::AdvertisingManager {
namespace {

std::string GetAndroidAdvertiserId() {
  try {
    const std::string id = AdvertisingIdService::GetId();
    Log("advertisingId : " + id);
    return id;
  } catch (const std::exception& error) {
    LogWarning(Format("GetAndroidAdvertiser failure. {0}", error.what()));
    // A failure ends as an empty id, not as an error, and the caller stores that too, in place of
    // an id kept earlier.
    return {};
  }
}

}  // namespace

Observable<std::string> RequestTrackingAuthorizationObservable() {
  const std::string id = GetAndroidAdvertiserId();
  LocalPrefsUtil::System::AdvertisingId.Set(id);
  co_return id;
}

}  // namespace velmora::AdvertisingManager
