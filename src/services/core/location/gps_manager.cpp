/*
 * Reads the device's position by polling the location service, and asks the server repeatedly for
 * users nearby or for a formed pair. FindUntil carries the two searches that return profiles,
 * which differ in their target and in when they have enough; the search for a pair has its own
 * loop, because it revokes the acceptance when it fails. `isStopped` concerns
 * FindMatchingObservable alone, so the other searches run on after Stop.
 */
#include "services/core/location/gps_manager.h"

#include "base/process_state.h"
#include "base/scheduler.h"
#include "platform/device/permissions.h"
#include "platform/device/sensors.h"
#include "platform/device/sharing.h"
#include "server/api/endpoints/gps.h"
#include "server/api/endpoints/settings.h"
#include "server/context/application_context.h"
#include "services/core/core_hooks.h"

namespace velmora::VelmoraGpsManager {
namespace {

using Profiles = std::vector<UserDataInfo>;

constexpr double kPollIntervalSeconds = 0.3;
constexpr double kSearchIntervalSeconds = 5;
constexpr int kRetryCount = 4;
constexpr float kDesiredAccuracyMeters = 10;
constexpr float kUpdateDistanceMeters = 10;

Resettable<bool> isStopped{false};

Observable<UserGpsInfo> PollForFix() {
  Lifetime polling;
  polling.Add(LocationService::Stop);
  // Four looks, each followed by 0.3 seconds, give the service about 1.2 seconds to deliver a fix.
  for (int retries = kRetryCount; retries > 0; --retries) {
    // Looked at in each round, so a service that has fallen back to Stopped is started again.
    if (LocationService::Status() == LocationService::State::Stopped)
      LocationService::Start(kDesiredAccuracyMeters, kUpdateDistanceMeters);
    if (LocationService::Status() == LocationService::State::Running) {
      const DeviceLocation fix = LocationService::LastFix();
      co_return {.latitude = fix.latitude,
                 .longitude = fix.longitude,
                 .horizontalAccuracy = fix.horizontalAccuracy,
                 .verticalAccuracy = fix.verticalAccuracy,
                 .dateTime = QenEnv::Now()};
    }
    co_await Delay(kPollIntervalSeconds);
  }
  // The present time tells this result, which has no coordinates, from the epoch that
  // GetGpsObservable gives when location is off.
  co_return {.dateTime = QenEnv::Now()};
}

Observable<Unit> WaitBetweenSearches() {
  const Hold loading = CoreHooks().showLoadingView();
  co_return co_await Delay(kSearchIntervalSeconds);
}

Observable<Profiles> FindUntil(int64_t targetUserId, std::function<bool(const Profiles&)> isEnough) {
  for (int retries = kRetryCount;; --retries) {
    Profiles found = (co_await APIConnection::GpsFind(targetUserId)).userDataProfileList;
    // With `retries` at 0 the fifth answer is returned even if it is not enough, so callers must
    // look at what they get. Five requests have four waits between them, 20 seconds in all.
    if (retries == 0 || isEnough(found)) co_return found;
    co_await WaitBetweenSearches();
  }
}

}  // namespace

Observable<UserGpsInfo> GetGpsObservable() {
  LocationService::Stop();
  // Not awaited, so an open permission dialog does not hold up the result.
  if (!Permissions::IsGranted(Permissions::kFineLocation)) Permissions::Request(Permissions::kFineLocation).Subscribe();
  co_await Delay(kPollIntervalSeconds);
  if (!LocationService::IsEnabledByUser()) co_return {.dateTime = QenEnv::Epoch()};
  co_return co_await PollForFix();
}

Observable<Profiles> FindMatchingObservable() {
  // Without this, an earlier Stop would end the new search at its first answer.
  isStopped = false;
  return FindUntil(0, [](const Profiles& found) { return isStopped || !found.empty(); });
}

void Stop() { isStopped = true; }

bool IsAmong(const Profiles& profiles, int64_t userId) {
  return std::ranges::any_of(profiles, [&](const UserDataInfo& data) { return data.user && data.user->id == userId; });
}

Observable<Profiles> FindChallengeObservable(int64_t shareUserId) {
  return FindUntil(shareUserId, [shareUserId](const Profiles& found) { return IsAmong(found, shareUserId); });
}

Observable<int64_t> FindAndEstablishObservable() {
  for (int retries = kRetryCount;; --retries) {
    const int64_t shareUserId = (co_await APIConnection::GpsFindAndEstablishAcceptedUser()).shareUserId;
    if (shareUserId > 0) co_return shareUserId;
    if (retries == 0) {
      co_await APIConnection::GpsRevokeAcceptedUser();
      co_return shareUserId;
    }
    co_await WaitBetweenSearches();
  }
}

Observable<Unit> SetExclusiveModeObservable(bool enableExclusiveMode) {
  UserOptionSettingsInfo& options = ApplicationContext::UserData().userOptionSettings.value();
  if (options.enableExclusiveMode == enableExclusiveMode) co_return {};
  // The request carries the whole record, so the new value has to be in it before the call. A
  // value that is already set has returned above without a request.
  options.enableExclusiveMode = enableExclusiveMode;
  co_await APIConnection::OptionSettingsUpdate(options);
  co_return {};
}

void OpenDeviceSettings() { SystemLinks::OpenAppSettings(); }

}  // namespace velmora::VelmoraGpsManager
