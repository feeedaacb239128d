// The system's notification centre and the push-messaging service.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/observable.h"

namespace velmora {

VELMORA_ENUM(NotificationImportance, int32_t, None = 0, Low = 2, Default = 3, High = 4);

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool showsBadge = false;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  // On the device's clock.
  DateTime fireTime;
  int number = 0;
};

namespace NotificationCenter {

// Registering an id again updates that channel.
void RegisterChannel(const NotificationChannel& channel);
std::optional<NotificationChannel> FindChannel(const std::string& id);
bool AreNotificationsEnabled();

// Returns an id above 0.
int Schedule(const LocalNotification& notification, const std::string& channelId);
void Cancel(int id);
void CancelAllScheduled();
void RemoveAllShown();
// What this process has scheduled and not cancelled, by id.
const std::map<int, LocalNotification>& Scheduled();

}  // namespace NotificationCenter

struct PushMessage {
  std::string sender;
};

namespace PushService {

inline constexpr char kName[] = "LocalPush";

Observable<Unit> RequestPermission();
Observable<std::string> GetToken();

// What the service sends of its own accord.
const Subject<std::string>& Tokens();
const Subject<PushMessage>& Messages();

}  // namespace PushService
}  // namespace velmora
