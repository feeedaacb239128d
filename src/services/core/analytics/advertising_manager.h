// Reads the device's advertising id into the local preferences.
#pragma once

#include <string>

#include "base/observable.h"

namespace velmora::AdvertisingManager {

// Stores the id and gives it; an empty one when the device does not tell.
Observable<std::string> RequestTrackingAuthorizationObservable();

}  // namespace velmora::AdvertisingManager
