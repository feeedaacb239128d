/*
 * Turns the player's doings into messages for the partner, by two routes. Frequent ones go through
 * Stack, which stamps them and opens a timer with the first; when it fires, OnFired sends the
 * batch as one message. The others go straight to SendMessage, which finds the partner of the
 * current garden and publishes to them. The list and its timer belong together and must be cleared
 * together.
 */
#include "scene/garden_mq_publisher.h"

#include "base/format.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "master/constants/chat.h"
#include "master/enums/notification.h"
#include "master/master_record.h"
#include "master/tables/couple.h"
#include "rules/heartplot.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "server/realtime/mq_connection_manager.h"

namespace velmora {
namespace {

using namespace MQMessageInfoExtensions;

MQPosition ToWire(Vec3 position) { return {position.x, position.y, position.z}; }

}  // namespace

void GardenMQPublisher::Move(Vec3 target) { Stack(SerializeAvatarMove({}, ToWire(target))); }

void GardenMQPublisher::Warp(Vec3 target, bool isLoveArea) {
  Stack(SerializeAvatarWarp({}, ToWire(target), isLoveArea));
}

void GardenMQPublisher::Action(int64_t actionId, Vec3 position) {
  Stack(SerializeAvatarAction({}, actionId, ToWire(position)));
}

void GardenMQPublisher::ActionChain(int64_t actionChainId) { Stack(SerializeAvatarActionChain({}, actionChainId)); }

void GardenMQPublisher::Chat(const std::string& message) { Stack({.type = MQMessageType::Chat, .message = message}); }

// A type without a row in the master table sends nothing.
void GardenMQPublisher::SendFixedMessage(FixedMessageType type) {
  const auto* row = GetMasterOf<FixedMessageMB>().Find([=](const FixedMessageMB& it) { return it.type == type; });
  if (row) Stack({.type = MQMessageType::Chat, .value = static_cast<int64_t>(type), .message = row->content});
}

void GardenMQPublisher::Stamp(int64_t stampId) {
  Stack({.type = MQMessageType::Stamp, .value = stampId, .message = Text("[SENT_STAMP]")});
}

void GardenMQPublisher::AvatarUpdate() { SendMessage({.type = MQMessageType::AvatarUpdate}); }

void GardenMQPublisher::PairWillAppear(Vec3 position, bool isLoveArea) {
  SendMessage(SerializePairAppeared({}, ToWire(position), isLoveArea));
}

// What is still collected is dropped first, or a late move could reach the partner after the
// notice of leaving.
void GardenMQPublisher::PairWillDisappear() {
  DisposeMessage();
  SendMessage({.type = MQMessageType::PairDisconnected});
}

// Both must go. A timer left running would cut the next batch short, and a list left filled would
// never again reach size one, so no new timer would start.
void GardenMQPublisher::DisposeMessage() {
  _window.Dispose();
  _messageList.clear();
}

void GardenMQPublisher::Stack(MQMessageInfo message) {
  Log(Format("ActionStacked: {0}, {1}, MQMessageInfo", EnumName(message.type), message.value));
  message.userId = ApplicationContext::userId();
  // Stamped on stacking, so each message keeps its own time although the batch leaves later.
  message.createAt = QenEnv::Now();
  _messageList.push_back(std::move(message));
  // Only the first message opens the window; later ones join without prolonging it. The delay
  // takes seconds, so a StackTime of 1500 would give 1.5.
  if (_messageList.size() == 1) _window = RealDelay(ConstMQ::StackTime() / 1000.0).Subscribe([this] { OnFired(); });
}

void GardenMQPublisher::OnFired() {
  Log(Format("ActionFired: {0}", std::ssize(_messageList)));
  // Emptying the list before sending lets the next Stack open a new window.
  const std::vector<MQMessageInfo> messages = std::exchange(_messageList, {});
  if (messages.empty()) return;
  SendMessage(messages.size() == 1 ? messages.front() : SerializeMessageSet({}, messages));
}

// The garden is looked up on sending, not on stacking. Without a garden or a partner id above zero
// the message is dropped silently.
void GardenMQPublisher::SendMessage(MQMessageInfo message) {
  const UserGardenInfo* garden =
      GardenUtil::FindGarden(ApplicationContext::UserData(), ApplicationContext::currentUserGardenId());
  if (garden && garden->shareUserId > 0) SendMessage(garden->shareUserId, std::move(message));
}

void GardenMQPublisher::SendMessage(int64_t toUserId, MQMessageInfo message) {
  message.userId = ApplicationContext::userId();
  MQConnectionManager::Publish(MQRoutingKey::Direct(toUserId), std::move(message));
}

void GardenMQPublisher::TellToRefresh(int64_t toUserId) {
  const auto refreshAll = static_cast<int64_t>(MQMessageUpdateUserDataType::All);
  // This path bypasses Stack, so the time is set here.
  SendMessage(toUserId, {.type = MQMessageType::UpdateUserData, .value = refreshAll, .createAt = QenEnv::Now()});
}

}  // namespace velmora
