// Tells the partner's device what the player does. What comes often is collected for a moment and leaves as one
// message.
#pragma once

#include <vector>

#include "avatar/garden_player_parts.h"
#include "records/mq_message.h"

namespace velmora {

class GardenMQPublisher : public AvatarPublisher {
 public:
  ~GardenMQPublisher() override { DisposeMessage(); }

  // Collected.
  void Move(Vec3 target) override;
  void Warp(Vec3 target, bool isLoveArea) override;
  void Action(int64_t actionId, Vec3 position) override;
  void ActionChain(int64_t actionChainId) override;
  void Chat(const std::string& message) override;
  void SendFixedMessage(FixedMessageType type) override;
  void Stamp(int64_t stampId) override;
  // Drops what has been collected.
  void DisposeMessage();

  // Sent at once.
  void AvatarUpdate() override;
  void PairWillAppear(Vec3 position, bool isLoveArea) override;
  void PairWillDisappear() override;
  // To the partner of the garden being shown, if it has one.
  static void SendMessage(MQMessageInfo message);
  static void SendMessage(int64_t toUserId, MQMessageInfo message);
  // Has another player's app fetch its data again, so that what was just stored for them (an offer or its answer, a
  // present, a wish) reaches them now rather than with their next request.
  static void TellToRefresh(int64_t toUserId);

 private:
  void Stack(MQMessageInfo message);
  void OnFired();

  std::vector<MQMessageInfo> _messageList;
  Subscription _window;
};

}  // namespace velmora
