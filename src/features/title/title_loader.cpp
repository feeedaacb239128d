#include "features/title/title_loader.h"
#include "base/files.h"
#include "base/log.h"
#include "features/account/age_verification_util.h"
#include "features/account/login_to_continue_dialog.h"
#include "features/title/sign_in.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "master/master_update.h"
#include "master/tables/system.h"
#include "platform/app.h"
#include "platform/device/device_info.h"
#include "platform/device/measurement.h"
#include "platform/scene/scenes.h"
#include "prefs/stackable_dialog.h"
#include "prefs/system.h"
#include "prefs/user.h"
#include "server/api/login.h"
#include "server/api/server_config.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/language_util.h"
#include "server/context/locale/localed_text_resource.h"
#include "server/context/velmora_logger.h"
#include "services/core/analytics/analytics_manager.h"
#include "services/core/analytics/attribution_manager.h"
#include "services/core/analytics/crash_report_util.h"
#include "services/core/config_data.h"
#include "services/core/downloads/download_broker.h"
#include "services/core/error_reports.h"
#include "services/core/notifications/push_notification_manager.h"
#include "services/core/resource_manager.h"
#include "services/core/session.h"
#include "services/core/sound/sound_manager.h"
#include "services/util/current_player.h"
#include "ui/covers/title_canvas.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/overlays.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

// Before the first download the device holds no master: no book is loaded, and there is no constant to read.
bool HoldsMaster() { return FileExists(Format("{0}/{1}.acp", MasterRecord::AssetsFolder(), ConstMB::kEntry.path)); }

void ChooseLanguage() {
  LanguageUtil::SetTempInAppLanguage(LanguageUtil::GetTitleLanguage());
  LocaledTextResource::Init();
}

Observable<Unit> ShowInquiryWebViewDialog() {
  co_await APIConnection::RequestEndPoint();
  co_return co_await WebViewDialogFactory::CreatePage("[CONTACT_US]", ConfigData::Instance().velmoraContactURL);
}

// A newcomer's way in: to register, or to carry on with an account from another device.
struct NewcomerButtons {
  explicit NewcomerButtons(const WidgetScript* owner) : script(owner) {}

  const WidgetScript* script;
  Button userRegistrationButton{script, "userRegistrationButton"};
  Button loginToContinueButton{script, "loginToContinueButton"};
};

class TitleScript : public UIScript {
 public:
  static constexpr auto kTemplate = "title_menu";

  void Init(std::shared_ptr<DummyTitleCanvas> cover) {
    _dummyCanvas = std::move(cover);
    LocalPrefsUtil::System::AppVersion.Set(Device::AppVersion());
    _version.SetText("v" + Device::AppVersion());
    OnTap(_inquiryButton, ShowInquiryWebViewDialog);
    _inquiryButton.SetActive(!LocalPrefsUtil::System::AccountBanned.Get());
    Login()
        .Catch([this](const std::exception_ptr& error) { return OnErrorObservable(error); })
        .Subscribe()
        .AddTo(lifetime());
  }

 private:
  // Notes how far the sign-in has come, for the log of a failure.
  void Mark(std::string_view marker) { _loginLogText += marker; }

  Observable<Unit> Login() {
    Mark("[start] AnalyticsManager.InitObservable");
    const bool isAnalyticsReady = co_await AnalyticsManager::InitObservable();
    if (const int64_t userId = LocalPrefsUtil::User::UserId.Get()) CrashReportUtil::SetUserId(userId);
    Mark("[end] AnalyticsManager.InitObservable");
    if (!isAnalyticsReady) throw std::runtime_error("The analytics initialisation failed.");

    Mark("[start] ProceedWithLogin");
    AnalyticsManager::SendEvent();
    Mark("[start] VelmoraPushNotificationManager.Instance.InitObservable");
    co_await VelmoraPushNotificationManager::InitObservable();
    Mark("[start] EstablishSessionObservable");
    co_await APIConnection::RequestEndPoint();
    Mark("[start] ApplicationContext.EstablishSession");
    co_await ApplicationContext::EstablishSession();
    Mark("[start] initializer.RequestServerStatusObservable");
    co_await SignIn::RequestServerStatusObservable();

    Mark("[start] ClearAndRestoreUserData");
    ApplicationContext::ClearUserData();
    Log("Restore UserGardenData");
    ApplicationContext::SetAndSaveCurrentUserGardenId(LocalPrefsUtil::User::CurrentUserGardenId.Get());
    Mark("[start] GetUserInfoObservable");
    co_await GetUserInfoObservable();
    Mark("[start] StartDeepLinkReception");
    AttributionManager::Init();
    co_return {};
  }

  Observable<Unit> GetUserInfoObservable() {
    Mark("[start] APIConnection.GetUserInfo");
    co_await APIConnection::GetUserInfo({.displayLoadingView = false,
                                         .onErrorAction = [base = _inquiryButtonBase] { base.SetActive(false); },
                                         .addLogAction = [this](std::string_view label) { Mark(label); }});
    const UserDataInfo& data = ApplicationContext::UserData();
    // The garden that the overlay names is known only now; a developer's build shows it.
    UIManager::UpdateDebugUI();
    Mark("[1]APIConnection.GetUserInfo");
    // A shift that a developer set marks a device whose every log line is wanted.
    if (ForeignVersionUtil::IsDateSwitchReferenceSetByDeveloper(data.user.value().dateSwitchReferenceMinute)) {
      VelmoraLogger::SetLogOutBitToDebug();
    }
    Mark("[2]APIConnection.GetUserInfo");
    if (LocalPrefsUtil::System::AccountBanned.Get()) LocalPrefsUtil::System::AccountBanned.Set(false);
    Mark("[3]APIConnection.GetUserInfo");
    LocalPrefsUtil::StackableDialog::NeedRestart.Set(false);
    Mark("[4]APIConnection.GetUserInfo");
    _inquiryButtonBase.SetActive(true);
    Mark("[5]APIConnection.GetUserInfo");
    Mark("[6]APIConnection.GetUserInfo");

    if (data.userDetail.value().name.empty()) {
      Mark("[6-1]APIConnection.GetUserInfo");
      ShowNewcomerButtons();
      co_return {};
    }
    Mark("[6-2]APIConnection.GetUserInfo");
    Mark("[6-3]APIConnection.GetUserInfo");
    if (LocalPrefsUtil::System::TermsOfUseAgreement.Get() > 0) Mark("[6-4]APIConnection.GetUserInfo");
    co_await SignIn::AcceptTermsIfNeededObservable();
    Mark("[start] RegisterPushNotificationObservable");
    co_await SignIn::RegisterPushNotificationObservable();
    Mark("[start] CheckAdvertisingObservable");
    Mark("[Android] CheckAdvertisingObservable");
    co_await SignIn::CheckAdvertisingObservable();
    Mark("[start] ExecuteInitializer");
    ExecuteInitializer({});
    co_return {};
  }

  Observable<Unit> Register() {
    const std::optional<SignIn::Newcomer> newcomer = co_await SignIn::AskNewcomerObservable();
    if (!newcomer) co_return {};
    _interactiveObjects.SetActive(false);
    // However it fails, the menu must come back: for a refused name once its notice is closed, else at once.
    const std::optional<bool> registered =
        co_await SignIn::RegisterObservable(*newcomer, [menu = _interactiveObjects] { menu.SetActive(true); }).Maybe();
    if (!registered) ShowNewcomerButtons();
    if (!registered.value_or(false)) co_return {};
    ExecuteInitializer({.onCompletedInitMasterAction = [cover = _dummyCanvas] {
      if (ConditionUtil::ValidateUserCondition(ConstLoading::ConceptConditionId()))
        cover->ShowConceptEffectObservable().Subscribe();
    }});
    co_return {};
  }

  Observable<Unit> LoginToContinue() {
    if (!co_await SignIn::ValidateRegistrationConditionObservable()) co_return {};
    if (!(co_await LoginToContinueDialogFactory::Create({})).isMigrated) co_return {};
    _interactiveObjects.SetActive(false);
    co_return co_await GetUserInfoObservable();
  }

  // Made the first time they show.
  void ShowNewcomerButtons() {
    if (!_newcomerButtons) {
      widget().Set("hasNewcomerButtons", true);
      NewcomerButtons& buttons = _newcomerButtons.emplace(this);
      OnTap(buttons.userRegistrationButton, [this] { return Register(); });
      OnTap(buttons.loginToContinueButton, [this] { return LoginToContinue(); });
    }
    _interactiveObjects.SetActive(true);
  }

  void ExecuteInitializer(DownloadBroker::Callbacks callbacks) {
    UIManager::CreateLoadingProgressBar();
    callbacks.onCompletedInitAssetSystemAction = [] {
      if (ResourceManager::IsLowMemoryDevice()) SceneLoader::PreloadScene(SceneType::Garden);
    };
    DownloadBroker::DownloadAndLoad(std::move(callbacks)).Subscribe().AddTo(lifetime());
  }

  Observable<Unit> OnErrorObservable(std::exception_ptr error) {
    LogError("Title initialization is Failed:" + ErrorMessage(error) + ":" + _loginLogText);
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[ERROR]"),
                                                            Text("[TITLE_INITIALIZATION_ERROR_MESSAGE]"));
    SceneLoader::ChangeScene(SceneType::Title);
    co_return {};
  }

  std::shared_ptr<DummyTitleCanvas> _dummyCanvas;
  std::string _loginLogText;
  Widget _interactiveObjects{this, TitleLoader::kMenuName};
  Widget _inquiryButtonBase{this, "inquiryButtonBase"};
  std::optional<NewcomerButtons> _newcomerButtons;
  Button _inquiryButton{this, "inquiryButton"};
  Label _version{this, "version"};
};

}  // namespace

Observable<Unit> TitleLoader::Activate(SceneParameters) {
  UIManager::WindowParent().DestroyChildrenLastFirst();
  UIManager::DestroyLoadingProgressBar();
  // Back at the title, as at the start, no notice waits: those of the garden that was left were worded in its language
  // and for its user data, and their records bring them back once the next garden is built.
  StackableDialogManager::Clear();
  return Observable<Unit>::Return();
}

Observable<Unit> TitleLoader::Deactivate() { return Observable<Unit>::Return(); }

void TitleLoader::OnLoadComplete() {
  if (!ServerConfig::IsProduction()) BuildInfo::StartToErrorMonitoringToChatWork();
  Platform::SetTargetFrameRate(ConfigData::Instance().fpsHigh);
  if (HoldsMaster() && ConstSettings::IsEnabledClearMasterCacheInTitle() >= 1) MasterRecord::ClearMasterCache();
  SoundManager::ApplyStoredVolumes();
  ChooseLanguage();
  // The cover outlives this scene; the menu does not.
  const auto cover = UIManager::CreateContent<DummyTitleCanvas>(UIManager::DialogParent());
  param.dummyCanvas = cover;
  // The overlays that the sign-in and the way into the garden show first go before the garden's own templates: the
  // loading view comes with the player's data, the progress bar with the download.
  UIManager::CompileOverlaysAhead();
  // Before the sign-in begins, so that the garden is prepared while the server's answers are on their way.
  if (!ResourceManager::IsLowMemoryDevice()) {
    Log("PreloadScene: Garden");
    SceneLoader::PreloadScene(SceneType::Garden);
  }
  if ((ServerConfig::IsProduction() || ServerConfig::IsStaging()) && !SocialNetwork::IsInitialized())
    SocialNetwork::Initialize();
  const auto title = UIManager::CreateContent<TitleScript>(UIManager::DialogParent());
  Scenes::Own(title->widget());
  title->Init(cover);
  // While the sign-in waits for the server, the tables that the way into the garden loads are parsed from last time.
  MasterRecord::ReadAheadStoredBatches();
}

}  // namespace velmora
