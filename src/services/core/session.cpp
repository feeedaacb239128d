/*
 * Signs the installation in with the user id and client key it has stored, registering it first if
 * either is missing. The session request reads both back from the store, so a new and a known
 * installation take the same path from there. Once the server has answered, the token and the id
 * are handed to the parts that need them, and the warnings are shown last. A known installation
 * whose login is refused as invalid is wiped and sent back to the title.
 */
#include "services/core/session.h"

#include "base/crypto.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/strings.h"
#include "platform/device/device_info.h"
#include "platform/device/settings_store.h"
#include "prefs/develop.h"
#include "prefs/system.h"
#include "prefs/user.h"
#include "server/api/hooks.h"
#include "server/api/login.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "server/context/velmora_logger.h"
#include "services/core/analytics/analytics_manager.h"
#include "services/core/analytics/attribution_manager.h"
#include "services/core/analytics/crash_report_util.h"

namespace velmora::ApplicationContext {
namespace {

constexpr size_t kRandomKeyBytes = 112;

// The next start then registers a new installation.
void ForgetInstallation() {
  // Read before the wipe and written back after it, so this one setting outlives the installation.
  const std::string downloadSetting = LocalPrefsUtil::Develop::CustomDownloadSettingData.Get();
  Device::Settings().DeleteAll();
  LocalPrefsUtil::Develop::CustomDownloadSettingData.Set(downloadSetting);

  // Deleting the settings does not touch what the running process holds, so the user data and ids
  // in memory are reset as well.
  ClearUserData();
  SetUserId(0);
  SetUserGardenId(0);
  SetCurrentUserGardenId(0);
  SetSessionUserId(0);
  ProcessState::ForgetSignIn();
}

// Claims only refusals that start with this text. It returns while the dialog is still open: the
// wipe waits for the dialog's callback.
bool HandleInvalidLogin(const APIResponseException& refusal) {
  if (!refusal.MessageStartsWith("invalid login info")) return false;
  APIConnection::ShowApiErrorDialog(Text("[LOGIN_FAILURE_REASON]"), [] {
    ForgetInstallation();
    ApiHooks().returnToTitle();
  });
  return true;
}

Observable<Unit> RegisterInstallation() {
  const Bytes clientKey = CreateClientKey();
  // The key is stored before the request and the id after it. If the request fails, the id is
  // still 0, so the next attempt registers again and replaces this key.
  LocalPrefsUtil::System::ClientKey.Set(clientKey);
  const std::string uuid = Device::UniqueIdentifier();
  Log("uuid: " + uuid);

  const int64_t id = (co_await APIConnection::RequestUserCreation(clientKey, uuid)).userId;
  Log(Format("userId: {0}", id));
  LocalPrefsUtil::User::UserId.Set(id);
  CrashReportUtil::SetUserId(id);
  co_return {};
}

}  // namespace

Observable<Unit> EstablishSession() {
  // Both halves are needed: an id above 0 with an empty key still leads to a new registration,
  // which overwrites both.
  const bool isKnown = LocalPrefsUtil::User::UserId.Get() > 0 && !LocalPrefsUtil::System::ClientKey.Get().empty();
  if (!isKnown) co_await RegisterInstallation();

  const int64_t id = LocalPrefsUtil::User::UserId.Get();
  // Only an installation known before this call gets the handler that wipes it; one registered a
  // moment ago passes an empty handler.
  const NewSessionApiResponse session =
      co_await APIConnection::RequestNewSession(LocalPrefsUtil::System::ClientKey.Get(), id, VelmoraLogger::GetLog(),
                                                isKnown ? HandleInvalidLogin : ApiErrorHandler(), /*retry=*/false);
  // Reached only when the request has succeeded, so a failed sign-in keeps the log for the next
  // one to send.
  VelmoraLogger::Clear();
  SetSessionToken(session.sessionToken);
  SetSessionUserId(id);
  ApiHooks().showDebugUI(session.isDebugUser);
  AttributionManager::SetUserId(std::to_string(id));
  AnalyticsManager::SetUserId(std::to_string(id));
  co_return co_await ShowWarningDialogObservable(session.userWarningInfoList);
}

std::vector<uint8_t> CreateClientKey() {
  const std::string random = SecureRandomBytes(kRandomKeyBytes);
  return ToBytes(random + Md5(random));
}

Observable<Unit> ShowWarningDialogObservable(std::vector<UserWarningInfo> userWarningInfoList) {
  for (const UserWarningInfo& warning : userWarningInfoList) {
    // Lives for one pass of the loop, so it is let go after its dialog and before the next warning
    // asks for its own.
    const Hold way = ApiHooks().makeWayForDialog();
    co_await ApiHooks().showLongText(warning.warningTitle, warning.warningText);
  }
  co_return {};
}

}  // namespace velmora::ApplicationContext
