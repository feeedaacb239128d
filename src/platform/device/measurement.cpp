/*
 * Stands in for the measuring services by noting events and user ids in a journal per service.
 * Deep links take a path of their own: Start listens to the platform, Resolve turns each URL into
 * a DeepLink, and Links passes it on to whoever subscribed through OnDeepLink. The advertising id
 * is computed from the device's identifier and leaves no entry.
 */
#include "platform/device/measurement.h"

#include "base/crypto.h"
#include "base/lifetime.h"
#include "base/strings.h"
#include "platform/app.h"
#include "platform/device/device_info.h"
#include "platform/device/journal.h"

namespace velmora {
namespace {

// The parameters become a map, so they are noted in order of name, and of two with the same name
// the first is kept.
void WriteEvent(std::string_view service, const std::string& name, const EventParameters& parameters) {
  Journal::Write(service, {name, {parameters.begin(), parameters.end()}});
}

void WriteUserId(std::string_view service, const std::string& userId) {
  Journal::Write(service, {"setUserId", {{"userId", userId}}});
}

}  // namespace

namespace AnalyticsService {

Observable<DependencyStatus> CheckAndFixDependencies() { co_return DependencyStatus::Available; }

App DefaultApp() {
  return {.name = "default",
          .appId = Device::PackageIdentifier(),
          .databaseUrl = "device/analytics.jsonl",
          .projectId = "local"};
}

void SetUserId(const std::string& userId) { WriteUserId("analytics", userId); }

void LogEvent(const std::string& name, const EventParameters& parameters) { WriteEvent("analytics", name, parameters); }

// The address is hashed exactly as given, so a difference in case or spacing gives another digest.
void MeasureConversion(std::string_view emailAddress) {
  Journal::Write("analytics", {"measureConversion", {{"addressDigest", Sha256Hex(emailAddress)}}});
}

}  // namespace AnalyticsService

namespace AttributionService {
namespace {

const Subject<DeepLink>& Links() {
  static const Subject<DeepLink> links;
  return links;
}

// The fragment is cut off first so that it cannot end up in the value:
// "?x=1&deep_link_value=a%20b#top" gives "a b". The first matching parameter wins, and without one
// the value stays empty.
DeepLink Resolve(std::string_view url, bool isDeferred) {
  constexpr std::string_view kParameter = "deep_link_value=";
  url = url.substr(0, url.find('#'));
  const size_t queryStart = url.find('?');
  if (queryStart != url.npos) {
    for (const std::string& pair : Split(url.substr(queryStart + 1), "&")) {
      if (pair.starts_with(kParameter))
        return {DeepLinkStatus::Found, isDeferred, UrlUnescape(pair.substr(kParameter.size()))};
    }
  }
  return {DeepLinkStatus::NotFound, isDeferred};
}

}  // namespace

void Start() {
  static Subscription listening;
  Journal::Write("attribution", {"start"});
  // Each call is journaled, but while the subscription is active a further one stops here.
  // Otherwise every link would arrive twice and the one from the command line would be delivered
  // again.
  if (listening.IsActive()) return;
  listening = Platform::OnDeepLink().Subscribe([](const std::string& url) { Links().OnNext(Resolve(url, false)); });
  if (const auto url = Platform::Option("deep-link")) Links().OnNext(Resolve(*url, true));
}

Observable<DeepLink> OnDeepLink() { return Links().AsObservable(); }

void SetCustomerUserId(const std::string& userId) { WriteUserId("attribution", userId); }

void SendEvent(const std::string& name, const EventParameters& parameters) {
  WriteEvent("attribution", name, parameters);
}

}  // namespace AttributionService

void CrashReportService::SetUserId(const std::string& userId) { WriteUserId("crash_reports", userId); }

std::string AdvertisingIdService::GetId() {
  if (Device::Traits().limitsAdTracking) throw std::runtime_error("Ad tracking is limited on this device.");
  // Derived rather than stored, so it stays the same as long as the device's identifier does.
  return Md5Hex("advertising id of " + Device::UniqueIdentifier());
}

namespace SocialNetwork {
namespace {

bool isInitialized = false;

}  // namespace

void Initialize() {
  isInitialized = true;
  Journal::Write("social_network", {"initialize"});
}

bool IsInitialized() { return isInitialized; }

}  // namespace SocialNetwork
}  // namespace velmora
