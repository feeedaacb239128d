// The blocking calls of the AMQP library, for one thread. Each throws AmqpError, after which the channel is dead.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "server/realtime/amqp_connector.h"

struct amqp_connection_state_t_;

namespace velmora {

class AmqpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AmqpChannel {
 public:
  struct Delivery {
    std::string body;
    std::string routingKey;
    // The account that published it, as the broker vouches; empty when the publisher named none.
    std::string sender;
  };

  // Connects, signs in and starts consuming with automatic acknowledgement.
  explicit AmqpChannel(const AmqpConfig& config);

  // Readable when there may be something to receive.
  int Socket() const;
  // A delivery that has begun to arrive, if any. It also keeps the heartbeat going.
  std::optional<Delivery> Receive();
  // In the name of the account signed in, which the broker checks.
  void Publish(const std::string& exchange, const std::string& routingKey, const std::string& body);
  void Close();

 private:
  void SignIn(const AmqpConfig& config);
  void HandleOtherFrame();
  void CheckLastCall() const;

  std::shared_ptr<amqp_connection_state_t_> _connection;
  std::string _userName;
};

}  // namespace velmora
