// The developer tools of news: the real-time channel, toasts, local notifications and the server's notices, each
// simulated as the server would send it.
#include "base/json.h"
#include "base/log.h"
#include "base/random.h"
#include "base/scheduler.h"
#include "features/notices/notice_queue.h"
#include "features/notices/notification_manager.h"
#include "prefs/stackable_dialog.h"
#include "rules/item.h"
#include "server/api/endpoints/coax.h"
#include "server/api/endpoints/develop.h"
#include "server/context/application_context.h"
#include "server/realtime/mq_connection_manager.h"
#include "services/core/notifications/push_notification_manager.h"
#include "services/util/reminders/reminders.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/realtime/mq_response_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/ui_manager.h"
#include "ui/toast/toast_manager.h"

namespace velmora::DebugActionSets {
namespace {

// A setting the server pushes, as it writes it.
struct PushedSetting {
  // Says how the text in value is to be stored: as an int, a float or a string.
  LocalPrefsUpdateCommandType commandType{};
  std::string key;
  // Text for every command type, so the number 123 travels as the string "123" and its type comes
  // from the command alone.
  std::string value;
  // The macro refers to the members by name, so renaming one means changing this line too.
  VELMORA_FIELDS(commandType, key, value)
};

// What value and message carry depends on the event. The coax notice below puts the partner's id
// in the value and a JSON object in the message, the buddy notice needs just the id, and the offer
// wall sends 0 with a JSON list.
UserNotificationInfo NoticeEvent(NotificationNoticeEventType event, int64_t value = 0, std::string message = {}) {
  return {.notificationType = NotificationType::NoticeEvent,
          .notificationNoticeEventType = event,
          .notificationValue = value,
          .message = std::move(message)};
}

// The partner of the garden on screen; none when the garden is not in the list.
std::optional<int64_t> PartnerOfCurrentGarden() {
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    if (garden.id == ApplicationContext::currentUserGardenId()) return garden.shareUserId;
  }
  // Callers have to handle this case: the coax flow stops on it, and the buddy flow sends no
  // notice.
  return std::nullopt;
}

// The order matters: the notice is executed first, and the restack then works on whatever that has
// queued. Flows with several notices don't use this helper, so that they restack once at the end.
void ExecuteAndRestack(const UserNotificationInfo& notification) {
  NotificationManager::ExecuteNotificate(notification);
  VelmoraStackableDialogManager::Restack();
}

// The listener toasts the first message that comes and then leaves.
void ListenForOneMessage() {
  // Created with no callback at first, because the callback needs a weak pointer to the subscriber
  // and that takes an existing object. The real callback is assigned right after.
  auto subscriber = std::make_shared<MQSubscriber>(nullptr);
  // The subscriber stores the lambda, so a shared pointer captured in it would form a cycle and
  // keep the subscriber alive for good.
  const std::weak_ptr<MQSubscriber> weak = subscriber;
  *subscriber = MQSubscriber([weak](const MQMessageInfo& message) {
    ToastManager::Add(message.message.value_or(""));
    // Leaving is put off to the next frame so that the subscriber isn't removed, and its callback
    // destroyed, while that callback is still running.
    NextFrame().Subscribe([weak](Unit) {
      // If the subscriber is already gone by then, the lock fails and there is nothing left to
      // remove.
      if (const auto self = weak.lock()) MQResponseManager::RemoveSubscriber(*self);
    });
  });
  MQResponseManager::AddSubscriber(subscriber, "");
}

// Connects after a yes and does nothing otherwise. The listener and the test message don't depend
// on this answer, since the caller starts them separately.
Observable<Unit> AskToConnect() {
  if ((co_await CommonDialogFactory::CreateConfirm("MQサーバーに接続します。\n10秒後にメッセージを受け取ります。"))
          .IsYes()) {
    co_await MQConnectionManager::Connect();
  }
  co_return {};
}

// Asks the server to send a chat message back over the channel. The time in the text tells
// repeated tests apart, and the ten seconds match what the connection dialog announces.
Observable<Unit> SendTestMessageLater() {
  co_await Delay(10);
  co_await APIConnection::DevelopReceiveTestMQMessage(MQMessageType::Chat, 0,
                                                      "Hello, I'm MQMessage: " + QenEnv::Now().ToString());
  co_return {};
}

// The listener is added first so that it is in place before any message can come. The other two
// flows then run side by side, so the ten seconds count from the press of the entry and not from
// the answer to the dialog.
void EchoThroughTheChannel() {
  ListenForOneMessage();
  AskToConnect().Subscribe();
  SendTestMessageLater().Subscribe();
}

// Shows one of three kinds of toast per press. A draw of 3 gives the level-up toast and 2 the
// point toast running from 100 to 999; any other draw falls to the plain message.
void AddRandomToast() {
  switch (Random::Range(1, 4)) {
    case 3: ToastManager::Add(ToastInfo{.message = "LEVEL UP! ", .type = ToastType::LevelUp}); break;
    case 2:
      ToastManager::Add(ToastInfo{.message = "GP ", .type = ToastType::GP, .fromValue = 100, .toValue = 999});
      break;
    default: ToastManager::Add("Hello, I'm Toast: " + QenEnv::Now().ToString()); break;
  }
}

// Both values are drawn independently, so the target can lie below the start, for example from 800
// to 200. The time limit is one hour from now.
void AddRushEventToast() {
  ToastManager::Add(ToastInfo{.type = ToastType::RushEvent,
                              .fromValue = Random::Range(1, 1000),
                              .toValue = Random::Range(1, 1000),
                              .userId = ApplicationContext::userId(),
                              .limitedDate = QenEnv::Now() + TimeSpan::FromHours(1)});
}

void SendLocalNotificationSoon() {
  // One reading serves both the text and the delivery time. Sent at 12:00:00, the notification
  // says 12:00:00 and is due at 12:00:10, so the delay can be checked on the device.
  const DateTime now = QenEnv::Now();
  VelmoraPushNotificationManager::SendLocalNotification(
      "ヴェルモラ", "I had been sent at " + now.ToString("HH:mm:ss") + ".", now + TimeSpan::FromSeconds(10));
  CommonDialogFactory::CreateWithTitleAndContent(
      "お知らせ", "ローカルプッシュ通知を送信しました。\n10秒後に受信します。\n(PC版では受信できません。)")
      .Subscribe();
}

// Runs registering and cancelling back to back, so one press goes through both paths.
void ScheduleAndCancelHarvests() {
  VelmoraPushNotificationManager::RegisterFarmHarvestTimerLocalPushNotification();
  VelmoraPushNotificationManager::UnregisterFarmHarvestTimerLocalPushNotification();
}

// Overwrites the mine list in the client's user data with samples and then registers and cancels
// the timers. The player's real list isn't put back here, so the samples stay until something else
// replaces them.
void ScheduleAndCancelMinePicks() {
  const DateTime now = QenEnv::Now();
  // Counts back from the single time taken above, so the samples keep exact distances to each
  // other. At 12:00, ago(5) is 11:55 and ago(11) is 11:49.
  const auto ago = [now](int minutes) { return now - TimeSpan::FromMinutes(minutes); };
  const auto mine = [](int64_t obje, int64_t material, DateTime updated, DateTime picked) {
    return UserMineInfo{
        .userObjeId = obje, .materialId = material, .lastUpdateTime = updated, .lastPickedTime = picked};
  };
  // Has to be in place before the timers are registered. The rows cover two objects, different
  // materials, and update and pick times that are sometimes equal and sometimes minutes apart.
  ApplicationContext::UserData().userMineList = {
      mine(1, 1, ago(5), ago(10)),  mine(1, 2, ago(5), ago(11)), mine(1, 0, ago(11), ago(11)),
      mine(1, 4, ago(12), ago(12)), mine(2, 0, ago(5), ago(10)), mine(2, 0, ago(10), ago(10)),
  };
  VelmoraPushNotificationManager::RegisterMinePickTimerLocalPushNotification();
  VelmoraPushNotificationManager::UnregisterMinePickTimerLocalPushNotification();
}

// Stores a random verification result directly in the preferences instead of executing a notice,
// then has the dialogs stacked again.
Observable<Unit> StoreAgeVerificationResult() {
  std::vector<UserNotificationInfo> results{{.notificationValue = static_cast<int64_t>(CertImageStatusType::DoneOK)}};
  // Adds one rejection for each reason from 1 to 5, with the number as text in the message. With
  // the success before and the error after them, the draw is made from seven results.
  for (int reason = 1; reason <= 5; ++reason) {
    results.push_back(
        {.notificationValue = static_cast<int64_t>(CertImageStatusType::DoneNG), .message = std::to_string(reason)});
  }
  results.push_back({.notificationValue = static_cast<int64_t>(CertImageStatusType::DoneError), .message = "6"});
  const UserNotificationInfo picked = Random::Pick(results);
  co_await UIManager::CloseDialogObservable();
  co_await Delay(3);
  // Must come before the restack, which would otherwise run without the new result.
  LocalPrefsUtil::StackableDialog::AgeVerificationResult.Set(picked);
  VelmoraStackableDialogManager::Restack();
  co_return {};
}

// Replays the garden's real coax entries from the server as notices. They are built before the
// dialog closes, so without a partner the flow ends with the menu still open.
Observable<Unit> RunCoaxNotices() {
  const CoaxGetApiResponse answer = co_await APIConnection::CoaxGet(ApplicationContext::currentUserGardenId());
  std::vector<UserNotificationInfo> notices;
  for (const UserCoaxInfo& coax : answer.userCoaxList) {
    // Looked up inside the loop, so an empty answer never needs a partner; it still closes the
    // dialog, waits and restacks, with no notice executed.
    const std::optional<int64_t> partner = PartnerOfCurrentGarden();
    if (!partner) co_return {};
    notices.push_back(NoticeEvent(NotificationNoticeEventType::CoaxPresentAvatarDialog, *partner, ToJson(coax)));
  }
  co_await UIManager::CloseDialogObservable();
  co_await Delay(3);
  // Executes the whole batch and restacks once afterwards, so that the dialogs are arranged with
  // every notice already known.
  for (const UserNotificationInfo& notice : notices) NotificationManager::ExecuteNotificate(notice);
  VelmoraStackableDialogManager::Restack();
  co_return {};
}

// Closes the dialog before looking for the partner. In a garden without one, the press therefore
// closes the menu and shows nothing more.
Observable<Unit> RunBuddyAccepted() {
  co_await UIManager::CloseDialogObservable();
  if (const std::optional<int64_t> partner = PartnerOfCurrentGarden()) {
    ExecuteAndRestack(NoticeEvent(NotificationNoticeEventType::BuddyAccepted, *partner));
  }
  co_return {};
}

// The message carries a JSON list even for a single reward. The item id comes from ItemUtil
// because currency items are told apart by it; here it stands for 100 of the free kind.
void RunOfferWallReward() {
  const std::vector<ItemMI> reward{
      {.itemType = ItemType::Currency, .itemId = ItemUtil::OrbItemId(CurrencyType::Free), .num = 100}};
  ExecuteAndRestack(NoticeEvent(NotificationNoticeEventType::OfferWallRewardReceived, 0, ToJson(reward)));
}

// Declining leaves the menu as it was. After a yes the menu closes, and the five seconds give time
// to move to another screen before the restart notice comes.
Observable<Unit> RunRestartLater() {
  if (!(co_await CommonDialogFactory::CreateConfirm("5秒後にタイトル遷移通知を受け取ります")).IsYes()) co_return {};
  co_await UIManager::CloseDialogObservable();
  co_await Delay(5);
  ExecuteAndRestack({.notificationType = NotificationType::RestartApplication});
  co_return {};
}

// Sends one setting per command type in a single notice, as a JSON array in the message. The
// float, for instance, goes out as the text "3.14" under testFloatKey together with SetFloat.
void RunPushedSettings() {
  const std::vector<PushedSetting> settings{
      {LocalPrefsUpdateCommandType::SetInt, "testIntKey", "123"},
      {LocalPrefsUpdateCommandType::SetFloat, "testFloatKey", "3.14"},
      {LocalPrefsUpdateCommandType::SetString, "testStringKey", "it is sample data."},
  };
  ExecuteAndRestack({.notificationType = NotificationType::UpdateLocalPrefs, .message = ToJson(settings)});
}

// Turns all local notifications on and straight off again. The two log lines mark where each half
// begins, so the output between them belongs to registering.
void RegisterAndCancelEverything() {
  Log("==LocalNotification Register==");
  VelmoraPushNotificationManager::UpdateLocalPushNotification(true);
  Log("==LocalNotification Unregister==");
  VelmoraPushNotificationManager::UpdateLocalPushNotification(false);
}

// Coroutines need a lambda here that subscribes to them, while void functions are passed as they
// are. The master data entry executes its notice without a restack, unlike the other entries that
// execute one.
EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Develop, "MQサーバー接続テスト", &EchoThroughTheChannel),
      MakeEntry(Develop, "Toastテスト", &AddRandomToast),
      MakeEntry(Develop, "RushEvent Toastテスト", &AddRushEventToast),
      MakeEntry(Notification, "ローカルプッシュ通知テスト", &SendLocalNotificationSoon),
      MakeEntry(Notification, "収穫ローカルプッシュ通知テスト", &ScheduleAndCancelHarvests),
      MakeEntry(Notification, "採掘ローカルプッシュ通知テスト", &ScheduleAndCancelMinePicks),
      MakeEntry(Notification, "年齢認証完了通知", [] { StoreAgeVerificationResult().Subscribe(); }),
      MakeEntry(Notification, "おねだり通知", [] { RunCoaxNotices().Subscribe(); }),
      MakeEntry(Notification, "バディ通知取得テスト", [] { RunBuddyAccepted().Subscribe(); }),
      MakeEntry(Develop, "オファーウォール 報酬", &RunOfferWallReward),
      MakeEntry(
          Notification, "ゲーム内マスタ更新通知",
          [] { NotificationManager::ExecuteNotificate({.notificationType = NotificationType::UpdateMasterData}); }),
      MakeEntry(Notification, "タイトル遷移通知", [] { RunRestartLater().Subscribe(); }),
      MakeEntry(Notification, "LocalPrefs更新通知", &RunPushedSettings),
      MakeEntry(Notification, "ローカルプッシュ登録・解除確認", &RegisterAndCancelEverything),
  };
}

}  // namespace

// Hands the list above to the tool menu; the action keeps no state between presses.
std::unique_ptr<ITestAction> Notification() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
