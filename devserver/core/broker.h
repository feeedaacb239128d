// The server's side of the real-time channel: the exchange, a queue for each user, who may publish to whom, and
// messages of its own.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/describe.h"
#include "records/mq_message.h"

namespace httplib {
class Client;
}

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

// The game goes on without a broker, so a failure is logged and otherwise only shows in the result. Safe to use from
// any thread.
class Broker {
 public:
  static constexpr char kHost[] = "127.0.0.1";
  static constexpr char kVirtualHost[] = "/";
  // The node closes the channel of one who sends a longer message; scripts/broker sets the same.
  static constexpr size_t kMessageBytesAtMost = 64 << 10;

  using Clock = std::chrono::steady_clock;
  // What became of a message: the broker took it, or refused it or was never given it, or had not said by the deadline,
  // in which case it may still arrive.
  enum class Sent { Taken, Refused, NotKnown };

  explicit Broker(BrokerAccount account);
  ~Broker();

  const BrokerAccount& account() const { return _account; }
  // Holds a secret of the server's, so that only the player, who is told it, can ask the broker of the queue.
  std::string QueueName(int64_t userId) const;

  // Makes the player's account anew, since the broker forgets its accounts when it restarts: it may read the player's
  // own queue and publish to it and to the queues of `receivers`, and nothing else. Empty when there is no broker to be
  // had.
  std::optional<PlayerBrokerAccount> AdmitPlayer(int64_t userId, const std::vector<int64_t>& receivers) const;
  // Whose queues the player's account may publish to from now on; false when the broker cannot be told.
  bool LetPublishTo(int64_t userId, const std::vector<int64_t>& receivers) const;
  void PrepareQueue(int64_t userId) const;
  // Whether anyone consumes the player's queue; empty when the broker did not answer. The answer is kept for a moment,
  // so that many asking of one player ask the broker once.
  std::optional<bool> IsListening(int64_t userId) const;
  // The answer that the broker gave of the player within that moment, without asking it; empty if there is none.
  std::optional<bool> WasListeningLately(int64_t userId) const;
  // Waits for the broker's word until the deadline at most. A message that was not taken is logged: a full queue, a
  // message too long, a broker away, short of memory or silent.
  Sent Publish(int64_t userId, const MQMessageInfo& message, Clock::time_point deadline) const;

 private:
  class Connection;
  // What a job needs of the connection that it is given.
  enum class Use {
    Asking,      // Questions, which a connection that the broker has stopped reading would leave unanswered.
    Publishing,  // A connection that cannot publish now says so at once.
  };

  void ForgetListening() const;
  static void PutReceivers(httplib::Client& management, int64_t userId, const std::vector<int64_t>& receivers);
  std::unique_ptr<httplib::Client> Management() const;
  std::unique_ptr<Connection> TakeIdle(Use use) const;
  void GiveBack(std::unique_ptr<Connection> connection) const;
  // Over a connection kept from an earlier job where one is free, so that a busy server does not sign in for each.
  bool WithConnection(Use use, const std::function<void(Connection&)>& job) const;

  // A few for the publishing threads and the calls that ask the broker at once; more are opened while all are busy.
  static constexpr size_t kIdleConnectionsAtMost = 8;

  // How long an answer of whether a player listens is kept.
  static constexpr Clock::duration kListeningKept = std::chrono::seconds(1);

  BrokerAccount _account;
  mutable std::mutex _mutex;
  mutable std::vector<std::unique_ptr<Connection>> _idle;
  // Of the players asked of within the moment, whether they listened, and when the broker said so.
  mutable std::map<int64_t, std::pair<bool, Clock::time_point>> _listening;
};

}  // namespace velmora::devserver
