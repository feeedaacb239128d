// Applies real-time messages to the garden: the partner arrives, walks, acts, speaks and leaves.
//
// Anyone can write to a user's queue, so words are taken only from a partner. A stranger can only ask for a refresh.
#pragma once

#include "base/lifetime.h"
#include "garden/realtime/mq_response_manager.h"

namespace velmora {

class GardenMQSubscriber : public IMQSubscriber {
 public:
  void OnUpdateMQMessage(const MQMessageInfo& message, const std::string& routingKey) override;

 private:
  void Replay(const MQMessageInfo& set, const std::string& routingKey);

  Lifetime _replays;
};

}  // namespace velmora
