/*
 * Sets up notifications, keeps the push token and schedules or cancels local notifications.
 * InitObservable registers the channel that SendLocalNotification and IsEnabled rely on. Tokens
 * arrive in two ways, from the service's stream and from the explicit fetch; both pass through
 * TakeToken, so the last to arrive is the one kept.
 */
#include "services/core/notifications/push_notification_manager.h"

#include "base/format.h"
#include "base/log.h"
#include "base/process_state.h"
#include "platform/device/notifications.h"
#include "platform/device/permissions.h"
#include "prefs/icon_badge.h"

namespace velmora::VelmoraPushNotificationManager {
namespace {

constexpr char kChannelId[] = "VelmoraPushNotification";

Resettable<std::string> deviceToken;

void TakeToken(std::string_view providerName, const std::string& token) {
  Log(Format("VelmoraPushNotificationRegisterTokenSubscriber.OnSendRegistrationId: {0}", providerName));
  deviceToken = token;
}

void ListenToPushService() {
  // Static, so that a second InitObservable finds it active and does not subscribe again. The
  // message stream below has no guard of its own and relies on this one.
  static Subscription tokens;
  if (tokens.IsActive()) return;
  tokens = PushService::Tokens().AsObservable().Subscribe(
      [](const std::string& token) { TakeToken(PushService::kName, token); });
  PushService::Messages().AsObservable().Subscribe([](const PushMessage& message) {
    Log("VelmoraPushNotificationActionSubscriber.OnNotificationsReceived: " + message.sender);
  });
}

std::string_view Describe(PermissionState answer) {
  if (answer == PermissionState::Granted) return "PermissionGranted";
  return answer == PermissionState::ShouldAsk ? "PermissionDenied" : "PermissionDeniedAndDontAskAgain";
}

// The login waits for these steps, so one that fails gives nothing instead of an error.
template <class T>
Observable<std::optional<T>> Attempt(const Observable<T>& step) {
  // Catch turns a failure into a stream that ends without a value, and Maybe turns such a stream
  // into an empty optional, which InitObservable tests with `if`.
  return step.Catch([] { return Observable<T>::Empty(); }).Maybe();
}

}  // namespace

Observable<Unit> InitObservable() {
  CancelAllLocalNotification();
  NotificationCenter::RegisterChannel({.id = kChannelId,
                                       .name = "ヴェルモラ",
                                       .description = "ヴェルモラのpush通知",
                                       .importance = NotificationImportance::High,
                                       .showsBadge = true});
  // Comes before the token is asked for, so that one the service sends meanwhile is taken too.
  ListenToPushService();
  // Subscribed rather than awaited: the setup goes on while the player's answer is open, and the
  // answer is only logged.
  Permissions::Request(Permissions::kPostNotifications).Subscribe([](PermissionState answer) {
    Log(Describe(answer));
  });

  if (co_await Attempt(PushService::RequestPermission())) Log("RequestPermissionAsync completed");
  if (const auto token = co_await Attempt(PushService::GetToken())) {
    TakeToken("Android", *token);
    Log("GetTokenAsync completed");
  }
  co_return {};
}

// Refers to the stored text itself: a token that arrives later changes it, so a caller who needs
// the present one must copy it.
const std::string& DeviceToken() { return *deviceToken; }

bool IsEnabled() {
  // A channel that is not registered counts as disabled. On Android the player can also block a
  // single channel, which shows as importance None while notifications as a whole stay enabled.
  const auto channel = NotificationCenter::FindChannel(kChannelId);
  return NotificationCenter::AreNotificationsEnabled() && channel &&
         channel->importance != NotificationImportance::None;
}

int SendLocalNotification(const std::string& title, const std::string& text, DateTime scheduledDateTime) {
  const int id = NotificationCenter::Schedule({.title = title,
                                               .text = text,
                                               .smallIcon = "icon_small",
                                               .largeIcon = "icon_large",
                                               .fireTime = scheduledDateTime},
                                              kChannelId);
  Log(Format("LocalPushNotification scheduled[{0}] {1} : {2}, {3}", scheduledDateTime, id, title, text));
  return id;
}

void CancelLocalNotification(int id) {
  Log(Format("CancelLocalNotification id:{0}", id));
  NotificationCenter::Cancel(id);
}

void CancelAllLocalNotification() {
  // Cancelling what is scheduled leaves what is already on display, hence the second call.
  NotificationCenter::CancelAllScheduled();
  NotificationCenter::RemoveAllShown();
}

// Android works out the icon's badge by itself, from the notifications that are shown.
void SetBadge(int /*number*/) {}

void RemoveAndRefreshIconBadgeCount(const std::vector<int64_t>& userIdList) {
  using namespace LocalPrefsUtil::IconBadge;
  // All six counters are cleared for the given users before Total is read, so the badge number
  // comes from what remains.
  for (const UnseenKey& counter :
       {ChatCount, PresentCount, RankingPresentCount, PairAcceptCount, CoupleOfferCount, CoupleAcceptCount}) {
    for (const int64_t userId : userIdList) counter.Remove(userId);
  }
  SetBadge(Total());
}

}  // namespace velmora::VelmoraPushNotificationManager
