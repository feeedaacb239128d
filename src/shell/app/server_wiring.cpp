/*
 * Fills the hook table of the server connection with functions of the dialogs, notices and garden,
 * so that the connection can call upwards without including those folders. WireServerConnection
 * first installs the clock, the log, the certificate check and the screen state, then passes one
 * shared table through three functions, each of which sets its own part. Setting a hook runs
 * nothing: the functions are called later, when the connection needs them, and look up the scene,
 * dialogs or garden at that moment.
 */
#include "shell/app/server_wiring.h"

#include "features/notices/notice_queue.h"
#include "features/notices/notification_manager.h"
#include "features/rush_event/rush_event_flows.h"
#include "platform/app.h"
#include "records/qen_env.h"
#include "records/records_hooks.h"
#include "scene/garden_manager.h"
#include "server/api/certificate_pinning.h"
#include "server/api/connection.h"
#include "server/api/hooks.h"
#include "server/context/velmora_logger.h"
#include "server/realtime/mq_connection_manager.h"
#include "services/core/core_hooks.h"
#include "services/core/error_reports.h"
#include "services/core/notifications/push_notification_manager.h"
#include "services/core/scenes/scene_loader.h"
#include "services/core/session.h"
#include "services/util/calendar_event_util.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_long_sentence_dialog.h"
#include "ui/dialogs/update_announcement_dialog.h"
#include "ui/framework/layers.h"
#include "ui/framework/overlays.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_base.h"

namespace velmora {
namespace {

// Joins two holds into one, for hooks that can return only a single Hold. The release action
// itself is empty: the lambda owns the pair, so both holds last as long as the lambda does and end
// with it. The shared pointer lets the lambda be copied without copying the holds.
Hold Both(Hold first, Hold second) {
  return Hold([holds = std::make_shared<std::pair<Hold, Hold>>(std::move(first), std::move(second))] {});
}

// The counter is static, so that holds taken by overlapping dialogs are counted together instead
// of one showing the panels while another still needs them hidden. Its flag says hidden and the
// manager's says shown, hence the negation.
Hold HideScreenShotPanels() {
  static HoldCounter hidden([](bool isHidden) { UIManager::ShowAllScreenShotPanel(!isHidden); });
  return hidden.Acquire();
}

// Reduces the dialog's response to a bool: whatever is not a yes counts as false.
Observable<bool> Ask(const ApiQuestion& question) {
  return CommonDialogFactory::Create({.type = CommonDialogInfo::DialogType::Confirm,
                                      .title = question.title,
                                      .content = question.content,
                                      .yesButtonText = question.yesText,
                                      .noButtonText = question.noText})
      .Select([](const CommonDialogResponse& answer) { return answer.IsYes(); });
}

void WireDialogs(ApiHookTable& hooks) {
  // Taps on the garden are held off for as long as the loading view is up, since one Hold carries
  // both.
  hooks.showLoadingView = [] { return Both(UIManager::ShowLoadingView(), GardenManager::DisableInput()); };
  hooks.makeWayForDialog = [] { return Both(UIManager::LiftOverlays(), HideScreenShotPanels()); };
  // The response is dropped, as a notice has nothing to choose; the caller learns only that the
  // dialog is done.
  hooks.showNotice = [](const std::string& title, const std::string& content) {
    return CommonDialogFactory::CreateWithTitleAndContent(title, content).AsUnit();
  };
  hooks.ask = Ask;
  hooks.showLongText = [](const std::string& title, const std::string& text) {
    return CommonLongSentenceDialogFactory::Create({.title = title, .content = text});
  };
  hooks.showUpdateAnnouncement = [](const std::string& url) {
    return UpdateAnnouncementDialogFactory::Create({.url = url}).Select([](const CommonDialogResponse& response) {
      return response.IsYes();
    });
  };
  hooks.returnToTitle = [] { SceneLoader::ChangeScene(SceneType::Title); };
  hooks.establishSession = ApplicationContext::EstablishSession;
  // One flag from the server decides both arguments.
  hooks.showDebugUI = [](bool isDebugUser) { UIManager::ShowDebugUI(isDebugUser, isDebugUser); };
}

void WireNotices(ApiHookTable& hooks) {
  hooks.setIconBadge = VelmoraPushNotificationManager::SetBadge;
  hooks.deviceToken = VelmoraPushNotificationManager::DeviceToken;
  // Takes the gardens as auto, so the hook's own signature settles the list's type.
  hooks.showGPToast = [](const auto& gardens) { NotificationManager::ShowGPToastIfNecessary(gardens); };
  hooks.showLevelUpToast = NotificationManager::ShowLevelUpToastIfNecessary;
  hooks.showQuestCompleteToast = NotificationManager::ShowQuestCompleteToast;
  hooks.executeNotification = NotificationManager::ExecuteNotificate;
  hooks.applyRushEventResults = RushEventUtil::ApplyQuestRushEventResult;
  // The features reach this same function through their own hook, restackNotices.
  hooks.restackDialogs = VelmoraStackableDialogManager::Restack;
}

void WireGarden(ApiHookTable& hooks) {
  hooks.syncCurrencyBar = [] { PropertyManager::Sync(); };
  hooks.refreshCalendarBadges = CalendarEventUtil::RefreshBadgePrefs;
  hooks.syncGarden = [] { GardenManager::Sync(); };
  hooks.activateBadge = [](const UserDataInfo& changes) { GardenManager::ActivateBadge(changes); };
  hooks.refreshGarden = [] { return GardenManager::RefreshObservable(false); };
  // The buttons are refreshed before the selection animation plays on them.
  hooks.showOwnGardenAsSelected = [] {
    GardenManager::RefreshPairButton();
    GardenManager::PlayCurrentGardenPairButtonSelectedAnimation();
    GardenManager::SetMyThumbanilFrameImage(0);
  };
}

// The names of the views of kind `View` under `parent`, in their order. The layers also hold covers, effects, menus and
// the progress bar, which are neither dialogs nor windows.
template <class View>
std::vector<std::string> ChildNames(const Widget& parent) {
  std::vector<std::string> names;
  for (const Widget& child : parent.Children()) {
    // Get gives null for a child that is not a View. A parent holding dialog A, a cover and dialog
    // B thus yields A and B.
    if (child.Get<View>()) names.push_back(child.Name());
  }
  return names;
}

// Reads the scene and both layers anew at each call, so that a report names what is open at that
// moment. The return type is qualified because the function bears the same name.
BuildInfo::ScreenState ScreenState() {
  return {.scene = SceneLoader::NameOf(SceneLoader::activateSceneType()),
          .dialogs = ChildNames<DialogBaseCore>(UIManager::DialogParent()),
          .windows = ChildNames<WindowBaseCore>(UIManager::WindowParent())};
}

}  // namespace

void WireServerConnection() {
  RecordsHooks().serverNow = APIConnection::CurrentTime;
  VelmoraLogger::Install();
  AmazonRootCertificateVerifier::Register();
  CoreHooks().screenState = ScreenState;
  // Closes the realtime connection when the app quits.
  Platform::On(Platform::DeviceEvent::Quitting).Subscribe(MQConnectionManager::Close);

  // Has to be a reference: the functions below would otherwise fill a copy, and the connection
  // would find its hooks unset.
  ApiHookTable& hooks = ApiHooks();
  WireDialogs(hooks);
  WireNotices(hooks);
  WireGarden(hooks);
}

}  // namespace velmora
