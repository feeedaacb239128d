// The outside services that measure the app: analytics, install attribution, crash reports and advertising.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/describe.h"
#include "base/observable.h"

namespace velmora {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

namespace AnalyticsService {

VELMORA_ENUM(DependencyStatus, int32_t, Available, Unavailable);

struct App {
  std::string name;
  std::string appId;
  std::string databaseUrl;
  std::string projectId;
};

Observable<DependencyStatus> CheckAndFixDependencies();
App DefaultApp();
void SetUserId(const std::string& userId);
void LogEvent(const std::string& name, const EventParameters& parameters);
// Only a digest of the address is kept.
void MeasureConversion(std::string_view emailAddress);

}  // namespace AnalyticsService

namespace AttributionService {

VELMORA_ENUM(DeepLinkStatus, int32_t, Found = 0, NotFound = 1, Error = 2);

struct DeepLink {
  DeepLinkStatus status{};
  // Followed before the app ran, and held back until now.
  bool isDeferred = false;
  // The link's "deep_link_value", unescaped.
  std::string value;
};

// The first start delivers the link given as --deep-link, as a deferred one.
void Start();
Observable<DeepLink> OnDeepLink();
void SetCustomerUserId(const std::string& userId);
void SendEvent(const std::string& name, const EventParameters& parameters);

}  // namespace AttributionService

namespace CrashReportService {

void SetUserId(const std::string& userId);

}  // namespace CrashReportService

namespace AdvertisingIdService {

// Throws when the player has limited ad tracking.
std::string GetId();

}  // namespace AdvertisingIdService

namespace SocialNetwork {

inline constexpr char kAppId[] = "local";
inline constexpr char kVersion[] = "1.0";

void Initialize();
bool IsInitialized();

}  // namespace SocialNetwork
}  // namespace velmora
