/*
 * Keeps the list of subscribers and passes each delivery from the connection to those whose key
 * fits. The first AddSubscriber also starts the single subscription to the connection, which
 * removing subscribers does not end.
 */
#include "shell/realtime/mq_response_manager.h"

#include "base/format.h"
#include "base/log.h"
#include "base/process_state.h"
#include "server/realtime/mq_connection_manager.h"

namespace velmora::MQResponseManager {
namespace {

struct Registration {
  std::string routingKey;
  std::shared_ptr<IMQSubscriber> subscriber;
};

Resettable<std::vector<Registration>> subscriberList;
Subscription deliveries;

}  // namespace

void AddSubscriber(std::shared_ptr<IMQSubscriber> subscriber, std::string routingKey) {
  subscriberList->push_back({std::move(routingKey), std::move(subscriber)});
  // Without this check, each further subscriber would replace the running subscription for no
  // gain.
  if (deliveries.IsActive()) return;
  deliveries = MQConnectionManager::OnReceived().Subscribe(
      [](const MQDelivery& delivery) { AddMessage(delivery.message, delivery.routingKey, delivery.origin); });
}

// Drops every registration of this object, whatever its key.
void RemoveSubscriber(const IMQSubscriber& subscriber) {
  std::erase_if(*subscriberList, [&](const Registration& entry) { return entry.subscriber.get() == &subscriber; });
}

void RemoveSubscriberByRoutingKey(const IMQSubscriber& subscriber, const std::string& routingKey) {
  std::erase_if(*subscriberList, [&](const Registration& entry) {
    return entry.subscriber.get() == &subscriber && entry.routingKey == routingKey;
  });
}

void AddMessage(const MQMessageInfo& message, const std::string& routingKey, MQOrigin origin) {
  try {
    // The loop runs over a copy, so a subscriber may add or remove registrations while handling a
    // message. One removed midway is kept alive by the copy and still gets this message.
    for (const Registration& entry : std::vector(*subscriberList)) {
      if (entry.routingKey.empty() || entry.routingKey == routingKey)
        entry.subscriber->OnUpdateMQMessage(message, routingKey, origin);
    }
  } catch (const std::exception& error) {
    // Anyone can send anything, so this is no fault of the app's.
    LogWarning(Format("A real-time message was dropped: {0}", error.what()));
  }
}

}  // namespace velmora::MQResponseManager
