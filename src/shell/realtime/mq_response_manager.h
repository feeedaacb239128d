// Hands each real-time message that arrives to those who have asked for it, in the order in which they asked.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "records/mq_message.h"
#include "server/realtime/mq_connection_manager.h"

namespace velmora {

class IMQSubscriber {
 public:
  virtual ~IMQSubscriber() = default;
  virtual void OnUpdateMQMessage(const MQMessageInfo& message, const std::string& routingKey, MQOrigin origin) = 0;
};

class MQSubscriber : public IMQSubscriber {
 public:
  explicit MQSubscriber(std::function<void(const MQMessageInfo&)> action) : _action(std::move(action)) {}

  void OnUpdateMQMessage(const MQMessageInfo& message, const std::string&, MQOrigin) override {
    if (_action) _action(message);
  }

 private:
  std::function<void(const MQMessageInfo&)> _action;
};

namespace MQResponseManager {

// An empty key stands for every key.
void AddSubscriber(std::shared_ptr<IMQSubscriber> subscriber, std::string routingKey = {});
void RemoveSubscriber(const IMQSubscriber& subscriber);
void RemoveSubscriberByRoutingKey(const IMQSubscriber& subscriber, const std::string& routingKey);

// As if the message had arrived. A subscriber that throws ends its way.
void AddMessage(const MQMessageInfo& message, const std::string& routingKey, MQOrigin origin = MQOrigin::Sender);

}  // namespace MQResponseManager
}  // namespace velmora
