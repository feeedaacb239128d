#include "features/account/login_to_continue_dialog.h"

#include "base/process_state.h"
#include "features/account/account_entries.h"
#include "platform/device/device_info.h"
#include "platform/device/settings_store.h"
#include "prefs/system.h"
#include "prefs/tutorial.h"
#include "prefs/user.h"
#include "server/api/endpoints/account.h"
#include "server/api/login.h"
#include "server/context/application_context.h"
#include "server/context/velmora_logger.h"
#include "services/core/analytics/analytics_manager.h"
#include "services/core/analytics/crash_report_util.h"
#include "services/core/analytics/milestones.h"
#include "services/core/other_users.h"
#include "services/core/session.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

// Binds this installation to the account: nothing of the device's own settings, nor of what was seen signed in so far,
// survives but what the new session needs.
void BindInstallationLocally(int64_t userId, const std::vector<uint8_t>& clientKey) {
  ProcessState::ForgetSignIn();
  ApplicationContext::ClearUserData();
  ApplicationContext::SetUserGardenId(0);
  ApplicationContext::SetAndSaveCurrentUserGardenId(0);
  Device::Settings().DeleteAll();
  LocalPrefsUtil::User::UserId.Set(userId);
  LocalPrefsUtil::System::ClientKey.Set(clientKey);
  LocalPrefsUtil::Tutorial::NeedRestoration.Set(true);
}

class LoginToContinueDialogUIScript
    : public GenericDialogBase<LoginToContinueDialogRequest, LoginToContinueDialogResponse> {
 public:
  static constexpr auto kTemplate = "login_to_continue_dialog";

  void Init() override {
    _uuid = Device::UniqueIdentifier();
    _clientKey = LocalPrefsUtil::System::ClientKey.Get();
    if (_clientKey.empty()) _clientKey = ApplicationContext::CreateClientKey();
    _entries->Init(_nextGrayOut);
    CloseOnTap(_closeButton, {.isMigrated = false});
    OnTap(_nextButton, [this] { return Next(); });
  }

 private:
  Observable<Unit> Next() {
    if (!_entries->IsFilled()) co_return {};
    const std::string mail = _entries->Mail();
    const std::string password = _entries->Password();
    const int64_t userId = (co_await APIConnection::AccountCheck(mail, password)).userId;
    const std::optional<UserDataInfo> account =
        co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, userId);
    if (!account) co_return {};
    if (!(co_await ShowLoginToContinueConfirmDialogObservable(account->userDetail->name)).IsYes()) co_return {};

    const int64_t migratedId = (co_await APIConnection::AccountMigrate(mail, password, _clientKey, _uuid)).userId;
    BindInstallationLocally(migratedId, _clientKey);
    CrashReportUtil::SetUserId(migratedId);
    Milestones::CompleteMigration(migratedId, account->user->playerId);
    AnalyticsManager::SetEmail(mail);

    const NewSessionApiResponse session =
        co_await APIConnection::RequestNewSession(_clientKey, migratedId, VelmoraLogger::GetLog(), {}, /*retry=*/true);
    ApplicationContext::SetSessionToken(session.sessionToken);
    co_await CommonDialogFactory::CreateInformation(Text("[LOGIN_TO_CONTINUE_COMPLETE_CONTENT]"),
                                                    Text("[LOGIN_TO_CONTINUE_COMPLETE]"));
    CloseAndAnswer({.isMigrated = true});
    co_return {};
  }

  static Observable<CommonDialogResponse> ShowLoginToContinueConfirmDialogObservable(const std::string& userName) {
    return CommonDialogFactory::Create({.type = CommonDialogInfo::DialogType::Confirm,
                                        .title = Text("[LOGIN_TO_CONTINUE_CONFIRM]"),
                                        .content = Text("[LOGIN_TO_CONTINUE_CONFIRM_CONTENT]", userName),
                                        .yesButtonText = Text("[RETURN]"),
                                        .noButtonText = Text("[CLOSE]")});
  }

  std::string _uuid;
  std::vector<uint8_t> _clientKey;
  Child<AccountEntries> _entries{this, "entries"};
  Widget _nextGrayOut{this, "nextGrayOut"};
  Button _nextButton{this, "nextButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<LoginToContinueDialogResponse> LoginToContinueDialogFactory::Create(LoginToContinueDialogRequest request) {
  return ShowDialog<LoginToContinueDialogUIScript>(std::move(request));
}

}  // namespace velmora
