/*
 * Keeps channels and scheduled notifications in memory and notes each change in the
 * "notifications" journal; no timer is set and nothing is displayed here. Schedule hands out the
 * id that Cancel takes, and Scheduled shows what is left. The push functions journal each request
 * and answer at once, while Tokens and Messages are subjects for other code to feed and observe.
 */
#include "platform/device/notifications.h"

#include "base/crypto.h"
#include "base/format.h"
#include "base/process_state.h"
#include "platform/device/journal.h"
#include "platform/device/permissions.h"

namespace velmora {

namespace NotificationCenter {
namespace {

constexpr std::string_view kJournal = "notifications";

Resettable<std::map<std::string, NotificationChannel>> channels;
Resettable<std::map<int, LocalNotification>> scheduled;
Resettable<int> lastId{0};

}  // namespace

void RegisterChannel(const NotificationChannel& channel) {
  (*channels)[channel.id] = channel;
  Journal::Write(kJournal, {"registerChannel", {{"id", channel.id}, {"name", channel.name}}});
}

std::optional<NotificationChannel> FindChannel(const std::string& id) {
  const auto found = channels->find(id);
  if (found == channels->end()) return std::nullopt;
  // The caller gets a copy, which a later registration of the same id does not change.
  return found->second;
}

bool AreNotificationsEnabled() { return Permissions::IsGranted(Permissions::kPostNotifications); }

// The counter rises before it is used, and cancelling does not lower it: schedule, cancel and
// schedule again gives the ids 1 and 2. The channel is only noted, not looked up.
int Schedule(const LocalNotification& notification, const std::string& channelId) {
  (*scheduled)[++*lastId] = notification;
  Journal::Write(kJournal, {"schedule",
                            {{"id", ToString(*lastId)},
                             {"channel", channelId},
                             {"title", notification.title},
                             {"text", notification.text},
                             {"fireTime", notification.fireTime.ToString()}}});
  return lastId;
}

// An id that is not scheduled removes nothing, but the call is journaled all the same.
void Cancel(int id) {
  scheduled->erase(id);
  Journal::Write(kJournal, {"cancel", {{"id", ToString(id)}}});
}

void CancelAllScheduled() {
  scheduled->clear();
  Journal::Write(kJournal, {"cancelAllScheduled"});
}

void RemoveAllShown() { Journal::Write(kJournal, {"removeAllShown"}); }

// This is the live map, so a loop over it must not call Cancel on the element it stands on.
const std::map<int, LocalNotification>& Scheduled() { return *scheduled; }

}  // namespace NotificationCenter

namespace PushService {

Observable<Unit> RequestPermission() {
  Journal::Write("push", {"requestPermission"});
  co_return {};
}

Observable<std::string> GetToken() {
  Journal::Write("push", {"getToken"});
  co_return Sha256Hex("push token of " + Device::UniqueIdentifier());
}

const Subject<std::string>& Tokens() {
  static const Subject<std::string> tokens;
  return tokens;
}

const Subject<PushMessage>& Messages() {
  static const Subject<PushMessage> messages;
  return messages;
}

}  // namespace PushService
}  // namespace velmora
