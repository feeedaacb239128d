// One connection to an AMQP 0-9-1 broker, with one channel that consumes one queue. It runs on a thread of its own,
// so a broker that is slow or gone never holds up the caller.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

namespace velmora {

struct AmqpConfig {
  std::string hostName;
  int port = 0;
  std::string userName;
  std::string password;
  std::string virtualHost;
  std::string queueName;
};

// These are called on the connection's thread, and never after the connector is destroyed.
struct AmqpConsumer {
  // Exactly one of the first two is called.
  std::function<void()> onConnected;
  std::function<void(const std::string& reason)> onConnectionError;
  // The sender is the account that published it, as the broker vouches; empty when the publisher named none.
  std::function<void(const std::string& body, const std::string& routingKey, const std::string& sender)> onReceived;
  // The broker or the network ended the connection.
  std::function<void()> onDisconnected;
};

class AmqpConnector {
 public:
  // Starts connecting.
  AmqpConnector(AmqpConfig config, AmqpConsumer consumer);
  AmqpConnector(const AmqpConnector&) = delete;
  AmqpConnector& operator=(const AmqpConnector&) = delete;
  // Sends what was published and closes, waiting for that only a moment.
  ~AmqpConnector();

  bool IsConnected() const;
  // Messages leave in order; those that find no connection are dropped.
  void Publish(std::string exchange, std::string routingKey, std::string body);

 private:
  class Worker;

  std::shared_ptr<Worker> _worker;
  std::future<void> _finished;
};

}  // namespace velmora
