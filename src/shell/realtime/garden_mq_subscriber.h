// Applies real-time messages to the garden: the partner arrives, walks, acts, speaks and leaves.
//
// Anyone can write to a user's queue, so the game acts only on what a partner sends, and on what the server says under
// its own account of a stranger, such as an offer or its acceptance.
#pragma once

#include "base/lifetime.h"
#include "shell/realtime/mq_response_manager.h"

namespace velmora {

class GardenMQSubscriber : public IMQSubscriber {
 public:
  void OnUpdateMQMessage(const MQMessageInfo& message, const std::string& routingKey, MQOrigin origin) override;

 private:
  void Replay(const MQMessageInfo& set, const std::string& routingKey, MQOrigin origin);

  Lifetime _replays;
};

}  // namespace velmora
