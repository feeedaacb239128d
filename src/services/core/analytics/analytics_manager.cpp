/*
 * Passes the launch events, the user id and the email on to the analytics service, and tells
 * whether its dependencies let it start.
 */
#include "services/core/analytics/analytics_manager.h"

#include "base/format.h"
#include "base/log.h"
#include "platform/device/measurement.h"

namespace velmora::AnalyticsManager {

Observable<bool> InitObservable() {
  const auto status = co_await AnalyticsService::CheckAndFixDependencies();
  // An unavailable service is emitted as false, not as an error, so a subscriber has to look at
  // the value.
  if (status != AnalyticsService::DependencyStatus::Available) {
    LogError(Format("The analytics service cannot start: {0}", status));
    co_return false;
  }
  Log("The analytics service has started.");
  co_return true;
}

void SendEvent() {
  AnalyticsService::LogEvent("app_open", {});
  AnalyticsService::LogEvent("login", {});
}

void SetUserId(const std::string& userId) { AnalyticsService::SetUserId(userId); }

void SetEmail(const std::string& email) {
  Log("SetEmail");
  AnalyticsService::MeasureConversion(email);
}

}  // namespace velmora::AnalyticsManager
