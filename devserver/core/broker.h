// The server's side of the real-time channel: the exchange, a queue for each user, and messages of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/describe.h"
#include "records/mq_message.h"

namespace velmora::devserver {

// As scripts/broker writes it: the server's own account, which never leaves the server. Port 0 stands for no broker.
struct BrokerAccount {
  int32_t port = 0;
  int32_t managementPort = 0;
  std::string user;
  std::string password;
  VELMORA_FIELDS(port, managementPort, user, password)
};

// A player's own account on the broker. Its name is the player's id, which the broker vouches for in what it sends.
struct PlayerBrokerAccount {
  std::string user;
  std::string password;
};

// The game goes on without a broker, so a failure is logged and otherwise only shows in the result.
class Broker {
 public:
  static constexpr char kHost[] = "127.0.0.1";
  static constexpr char kVirtualHost[] = "/";

  explicit Broker(BrokerAccount account) : _account(std::move(account)) {}

  const BrokerAccount& account() const { return _account; }
  // Holds a secret of the server's, so that only the player, who is told it, can ask the broker of the queue.
  std::string QueueName(int64_t userId) const;

  // Makes the player's account anew, since the broker forgets its accounts when it restarts: it may read the player's
  // own queue and write to the exchange, and nothing else. Empty when there is no broker to be had.
  std::optional<PlayerBrokerAccount> AdmitPlayer(int64_t userId) const;
  void PrepareQueue(int64_t userId) const;
  bool IsListening(int64_t userId) const;
  void Publish(int64_t userId, const MQMessageInfo& message) const;

 private:
  BrokerAccount _account;
};

}  // namespace velmora::devserver
