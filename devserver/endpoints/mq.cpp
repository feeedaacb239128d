// The real-time channel.

#include "records/endpoints/mq.h"

#include "devserver/core/broker.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/outbox.h"
#include "devserver/services/notifications.h"
#include "devserver/services/players.h"
#include "records/endpoints/develop.h"

namespace velmora::devserver {
namespace {

// The broker is asked while the other calls go on: its answers touch no stored data.
std::optional<PlayerBrokerAccount> AdmitToBroker(Call& call) {
  const Broker& broker = call.surroundings().broker;
  const int64_t userId = call.player().id();
  const std::vector<int64_t> partners = PartnersOf(call.player());
  // The name and the password hold no line break.
  const std::string account = call.Prepare({"broker account", std::to_string(userId)}, [&broker, userId, partners] {
    const std::optional<PlayerBrokerAccount> admitted = broker.AdmitPlayer(userId, partners);
    broker.PrepareQueue(userId);
    return admitted ? Format("{0}\n{1}", admitted->user, admitted->password) : std::string();
  });
  const size_t lineBreak = account.find('\n');
  if (lineBreak == std::string::npos) return std::nullopt;
  return PlayerBrokerAccount{.user = account.substr(0, lineBreak), .password = account.substr(lineBreak + 1)};
}

// Empty when the broker did not answer.
std::optional<bool> IsListening(Call& call, int64_t userId) {
  const Broker& broker = call.surroundings().broker;
  const std::string answer = call.Prepare({"listening", std::to_string(userId)}, [&broker, userId] {
    const std::optional<bool> isListening = broker.IsListening(userId);
    return isListening ? (*isListening ? "yes" : "no") : "";
  });
  if (answer.empty()) return std::nullopt;
  return answer == "yes";
}

// Succeeds even while the broker is down: the app then fails to connect, quietly, and asks again later.
MQRequestQueueApiResponse RequestQueue(Call& call, const MQRequestQueueApiRequest&) {
  const Broker& broker = call.surroundings().broker;
  const std::optional<PlayerBrokerAccount> account = AdmitToBroker(call);
  return {.hostName = Broker::kHost,
          .port = broker.account().port,
          .virtualHost = Broker::kVirtualHost,
          .queueName = broker.QueueName(call.player().id()),
          .userName = account ? account->user : "",
          .password = account ? account->password : "",
          .serverUserName = broker.account().user};
}

// Whether each of the players listens, asked of the broker at once for all of them, and of none that it answered a
// moment ago: so that a call asked in a loop runs once, without leaving the lock to wait for the broker. Shorter than
// the list where the broker did not answer for one, which is not asked of those after it.
std::vector<bool> AreListening(Call& call, const std::vector<int64_t>& userIds) {
  const Broker& broker = call.surroundings().broker;
  std::vector<bool> lately;
  for (const int64_t userId : userIds) {
    const std::optional<bool> isListening = broker.WasListeningLately(userId);
    if (!isListening) break;
    lately.push_back(*isListening);
  }
  if (lately.size() == userIds.size()) return lately;
  Prepared::key_type what{"listening"};
  for (const int64_t userId : userIds) what.push_back(std::to_string(userId));
  const std::string answers = call.Prepare(std::move(what), [&broker, userIds] {
    std::string answers;
    for (const int64_t userId : userIds) {
      const std::optional<bool> isListening = broker.IsListening(userId);
      if (!isListening) break;
      answers += *isListening ? 'y' : 'n';
    }
    return answers;
  });
  std::vector<bool> listening;
  for (const char answer : answers) listening.push_back(answer == 'y');
  return listening;
}

// A partner who is there hears that the caller has come, and answers with where their avatar stands. A broker that does
// not answer for one is not asked of the other.
MQTellConnectionApiResponse TellConnection(Call& call, const MQTellConnectionApiRequest&) {
  MQTellConnectionApiResponse response;
  std::vector<Player> members;
  std::vector<int64_t> memberIds;
  for (const Garden side : call.garden().sides()) {
    members.push_back(side.player());
    memberIds.push_back(side.player().id());
  }
  const std::vector<bool> listening = AreListening(call, memberIds);
  for (size_t i = 0; i < listening.size(); ++i) {
    const Player member = members[i];
    if (!listening[i]) continue;
    response.userIdList.push_back(member.id());
    if (member.id() != call.player().id()) SendRealtime(member, {call.player().id(), MQMessageType::PairConnected});
  }
  return response;
}

std::optional<Player> ReceiverOf(Call& call, const MQSendMessageApiRequest& request) {
  if (request.targetUserGardenId != 0) return call.player().RequireGarden(request.targetUserGardenId).partner();
  if (request.targetUserId == 0) return call.garden().partner();
  const std::optional<Garden> shared = call.player().GardenSharedWith(request.targetUserId);
  if (!shared) Refuse("ShareUserGarden not found");
  return shared->partner();
}

// A line of the chat is shown to the partner as it is, so it keeps to the bound of a stored one; so do those that a set
// of messages carries, which the partner's game plays back one by one.
void CheckPlayersText(const MQMessageInfo& message) {
  if (message.type == MQMessageType::Chat)
    CheckPlayerText(message.message.value_or(""), PlayerText::ChatLine, "message");
  if (message.type != MQMessageType::MessageSet) return;
  std::vector<MQMessageInfo> set;
  try {
    set = MQMessageInfoExtensions::DeserializeMessageSet(message);
  } catch (const std::exception&) {
    return;  // The partner's game drops what it cannot read, and shows nothing of it.
  }
  for (const MQMessageInfo& inner : set) CheckPlayersText(inner);
}

// How long a call waits for the broker's word on a message that it relays. A message that has not gone by then is not
// sent at all, and one that has may still arrive: the sender is told which.
constexpr auto kRelayWait = std::chrono::seconds(1);

// Answers once the broker has taken the message, so that the sender hears of one it refused.
void Relay(Call& call, int64_t receiverId, const MQMessageInfo& message) {
  Outbox& outbox = *call.surroundings().outbox;
  // Known by what the sender asked for, since the time of the message is another at each run of the call.
  const std::string delivery =
      call.Prepare({"relay", std::to_string(receiverId), std::to_string(static_cast<int>(message.type)),
                    std::to_string(message.value), message.message.value_or("")},
                   [&outbox, receiverId, message] {
                     const auto deadline = Outbox::Clock::now() + kRelayWait;
                     return std::to_string(static_cast<int>(outbox.Deliver({receiverId, message}, deadline)));
                   });
  switch (static_cast<Outbox::Delivery>(std::stoi(delivery))) {
    case Outbox::Delivery::Taken: return;
    case Outbox::Delivery::TooFast: Refuse("Too many messages at once");
    case Outbox::Delivery::Refused: Refuse("The message was not delivered");
    case Outbox::Delivery::NotKnown: Refuse("Whether the message was delivered is not known");
  }
}

// The list names the partner once the broker has taken the message, and is empty when the partner is not connected; a
// broker that does not answer is a failure to the sender, not a partner away.
MQSendMessageApiResponse SendMessage(Call& call, const MQSendMessageApiRequest& request) {
  const MQMessageInfo message{call.player().id(), request.type, request.value, request.message};
  if (ToJson(message).size() > Broker::kMessageBytesAtMost) Refuse("The message is too long");
  CheckPlayersText(message);
  const std::optional<Player> receiver = ReceiverOf(call, request);
  if (!receiver) return {};
  const std::optional<bool> isListening = IsListening(call, receiver->id());
  if (!isListening) Refuse("The message was not delivered");
  if (!*isListening) return {};
  Relay(call, receiver->id(), message);
  return {.userIdList = {receiver->id()}};
}

DevelopReceiveTestMQMessageApiResponse SendTestMessage(Call& call,
                                                       const DevelopReceiveTestMQMessageApiRequest& request) {
  const MQMessageInfo message{call.player().id(), request.type, request.value, request.message};
  SendRealtime(call.player(), message);
  return {.mqMessage = message};
}

const Endpoints kEndpoints{RequestQueue, TellConnection, SendMessage, SendTestMessage};

}  // namespace
}  // namespace velmora::devserver
