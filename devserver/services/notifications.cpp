#include "devserver/services/notifications.h"

namespace velmora::devserver {
namespace {

void Keep(Player player, const UserNotificationInfo& notification) {
  Rows<UserNotificationInfo>& waiting = player.All<UserNotificationInfo>();
  if (!waiting.Find([&](const auto& other) { return other.Same(notification); })) waiting.Add(notification);
}

}  // namespace

void Notify(Player player, NotificationType type, int64_t value, std::string message) {
  Keep(player, {.notificationType = type, .notificationValue = value, .message = std::move(message)});
}

void Notify(Player player, NotificationNoticeEventType event, int64_t value, std::string message) {
  Keep(player, {.notificationType = NotificationType::NoticeEvent,
                .notificationNoticeEventType = event,
                .notificationValue = value,
                .message = std::move(message)});
}

void SendRealtime(Player player, MQMessageInfo message) {
  player.call().outcome.messages.emplace_back(player.id(), std::move(message));
}

}  // namespace velmora::devserver
