// The analytics service. The events that it shares with the attribution service are in
// services/core/analytics/milestones.h.
#pragma once

#include <string>

#include "base/observable.h"

namespace velmora::AnalyticsManager {

// Whether the service is available.
Observable<bool> InitObservable();
// Reports that the app was opened and a login begins.
void SendEvent();
void SetUserId(const std::string& userId);
void SetEmail(const std::string& email);

}  // namespace velmora::AnalyticsManager
