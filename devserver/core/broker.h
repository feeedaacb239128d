// The server's side of the real-time channel: the exchange, a queue for each user, and messages of its own.
#pragma once

#include <cstdint>
#include <string>

#include "base/describe.h"
#include "server/records/mq_message.h"

namespace velmora::devserver {

// As scripts/broker writes it. Port 0 stands for no broker.
struct BrokerAccount {
  int32_t port = 0;
  std::string user;
  std::string password;
  VELMORA_FIELDS(port, user, password)
};

// The game goes on without a broker, so a failure is logged and otherwise only shows in the result.
class Broker {
 public:
  static constexpr char kHost[] = "127.0.0.1";
  static constexpr char kVirtualHost[] = "/";

  explicit Broker(BrokerAccount account) : _account(std::move(account)) {}

  const BrokerAccount& account() const { return _account; }
  static std::string QueueName(int64_t userId);

  void PrepareQueue(int64_t userId) const;
  bool IsListening(int64_t userId) const;
  void Publish(int64_t userId, const MQMessageInfo& message) const;

 private:
  BrokerAccount _account;
};

}  // namespace velmora::devserver
