#include "devserver/services/notifications.h"

#include <algorithm>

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
  auto& messages = player.call().outcome.messages;
  const bool isSent = std::ranges::any_of(messages, [&](const auto& sent) {
    const auto& [to, other] = sent;
    return to == player.id() && other.userId == message.userId && other.type == message.type &&
           other.value == message.value && other.message == message.message;
  });
  if (!isSent) messages.emplace_back(player.id(), std::move(message));
}

void TellPartnerOfChange(Garden garden, Player changer) {
  const std::optional<Player> partner = garden.isShared() ? garden.partner() : std::nullopt;
  if (!partner) return;
  Notify(*partner, NotificationType::UpdateUserData, garden.id());
  SendRealtime(*partner, {.userId = changer.id(),
                          .type = MQMessageType::UpdateUserData,
                          .value = static_cast<int64_t>(MQMessageUpdateUserDataType::CurrentGarden)});
}

void TellToFetch(Player player, Player about) {
  SendRealtime(player, {.userId = about.id(),
                        .type = MQMessageType::UpdateUserData,
                        .value = static_cast<int64_t>(MQMessageUpdateUserDataType::All)});
}

}  // namespace velmora::devserver
