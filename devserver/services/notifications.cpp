/*
 * Tells players things by two routes: notifications are kept among the player's rows, while
 * real-time messages are gathered in the outcome of the call. Both routes drop a repeat of what is
 * already there. News for partners is built on these two, and the broker learns separately to whom
 * a player may publish.
 */
#include "devserver/services/notifications.h"

#include <algorithm>

#include "devserver/core/broker.h"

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
  // The recipient is compared too, so the same message can still go to two players. A new field
  // that tells messages apart must be compared here as well, or the second message would be
  // dropped.
  const bool isSent = std::ranges::any_of(messages, [&](const auto& sent) {
    const auto& [to, other] = sent;
    return to == player.id() && other.userId == message.userId && other.type == message.type &&
           other.value == message.value && other.message == message.message;
  });
  // Moved only now, as the comparison above still reads the message.
  if (!isSent) messages.emplace_back(player.id(), std::move(message));
}

void TellPartnerOfChange(Garden garden, Player changer) {
  const std::optional<Player> partner = garden.isShared() ? garden.partner() : std::nullopt;
  if (!partner) return;
  // The kept notification reaches a partner who is not connected and would lose the message below.
  // It carries the garden's id, the message the changer's.
  Notify(*partner, NotificationType::UpdateUserData, garden.id());
  SendRealtime(*partner, {.userId = changer.id(),
                          .type = MQMessageType::UpdateUserData,
                          .value = static_cast<int64_t>(MQMessageUpdateUserDataType::CurrentGarden)});
}

// Unlike TellPartnerOfChange, this keeps no notification.
void TellToFetch(Player player, Player about) {
  SendRealtime(player, {.userId = about.id(),
                        .type = MQMessageType::UpdateUserData,
                        .value = static_cast<int64_t>(MQMessageUpdateUserDataType::All)});
}

std::vector<int64_t> PartnersOf(Player player) {
  std::vector<int64_t> partners;
  for (const Garden garden : player.gardens()) {
    // Gardens without a partner add nothing, so the list may be empty; a partner found in two
    // gardens would stand in it twice.
    if (const std::optional<Player> partner = garden.partner()) partners.push_back(partner->id());
  }
  return partners;
}

void LetReachPartners(Player player) {
  const Broker& broker = player.call().surroundings().broker;
  if (broker.account().port == 0) return;
  const int64_t userId = player.id();
  std::vector<int64_t> partners = PartnersOf(player);
  // Names the work by the player and the partners. The ids are written out here because the list
  // itself is moved into the lambda below.
  std::vector<std::string> what{"broker receivers", std::to_string(userId)};
  for (const int64_t partner : partners) what.push_back(std::to_string(partner));
  // An account that the broker does not know yet is told with its first queue.
  player.call().Prepare(std::move(what), [&broker, userId, partners = std::move(partners)] {
    return broker.LetPublishTo(userId, partners) ? "told" : "";
  });
}

}  // namespace velmora::devserver
