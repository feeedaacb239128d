// The real-time channel.

#include "records/endpoints/mq.h"

#include "devserver/core/broker.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/outbox.h"
#include "devserver/services/notifications.h"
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

bool IsListening(Call& call, int64_t userId) {
  const Broker& broker = call.surroundings().broker;
  return !call.Prepare({"listening", std::to_string(userId)},
                       [&broker, userId] { return broker.IsListening(userId) ? "yes" : ""; })
              .empty();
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

// A partner who is there hears that the caller has come, and answers with where their avatar stands.
MQTellConnectionApiResponse TellConnection(Call& call, const MQTellConnectionApiRequest&) {
  MQTellConnectionApiResponse response;
  for (const Garden side : call.garden().sides()) {
    const Player member = side.player();
    if (!IsListening(call, member.id())) continue;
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

// Answers once the broker has taken the message, so that the sender hears of one it refused.
void Relay(Call& call, int64_t receiverId, const MQMessageInfo& message) {
  if (ToJson(message).size() > Broker::kMessageBytesAtMost) Refuse("The message is too long");
  Outbox& outbox = *call.surroundings().outbox;
  // Known by what the sender asked for, since the time of the message is another at each run of the call.
  const std::string delivery =
      call.Prepare({"relay", std::to_string(receiverId), std::to_string(static_cast<int>(message.type)),
                    std::to_string(message.value), message.message.value_or("")},
                   [&outbox, receiverId, message] {
                     return std::to_string(static_cast<int>(outbox.Deliver({receiverId, message})));
                   });
  switch (static_cast<Outbox::Delivery>(std::stoi(delivery))) {
    case Outbox::Delivery::Taken: return;
    case Outbox::Delivery::TooFast: Refuse("Too many messages at once");
    case Outbox::Delivery::Refused: Refuse("The message was not delivered");
  }
}

MQSendMessageApiResponse SendMessage(Call& call, const MQSendMessageApiRequest& request) {
  const std::optional<Player> receiver = ReceiverOf(call, request);
  if (!receiver || !IsListening(call, receiver->id())) return {};
  Relay(call, receiver->id(), {call.player().id(), request.type, request.value, request.message});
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
