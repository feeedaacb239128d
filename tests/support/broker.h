// A private RabbitMQ node on loopback. It takes some seconds to start, so only tests of the real-time channel have one:
//
//   TestBroker broker;
//   DevServer server{{.broker = &broker}};
#pragma once

#include <optional>
#include <string>

#include "base/files.h"
#include "records/endpoints/mq.h"
#include "tests/support/child_process.h"

struct amqp_connection_state_t_;

namespace velmora {

class TestBroker {
 public:
  TestBroker() { Start(); }

  // Returns once the node answers. After a stop it comes back on the same port, without its queues and accounts.
  void Start();
  void Stop() { _process.reset(); }

  const std::string& folder() const { return _folder.path(); }
  // The settings of a queue answer, in the server's own account, which may do anything.
  MQRequestQueueApiResponse ServersAccount() const;
  // The bytes the node holds, as it reckons them itself.
  int64_t MemoryInUse() const;
  // Stops the node as one that has stalled, its connections open and silent, or lets it go on.
  void Stall(bool stalls) const;
  // Has the node behave as one short of memory, which takes no message from anyone, or lifts that.
  void RaiseMemoryAlarm(bool raises) const;

 private:
  TemporaryFolder _folder;
  std::optional<ChildProcess> _process;
};

// A connection to the broker in the account a queue answer gives, or in any other, as any program could open it. Each
// call answers the broker's refusal, empty when it allowed what was asked.
//
//   BrokerClient eve(eve.Call(MQRequestQueueApiRequest{}));
//   EXPECT_THAT(eve.Purge("velmora.user.7"), HasSubstr("ACCESS_REFUSED"));
class BrokerClient {
 public:
  struct Delivery {
    std::string body;
    std::string sender;  // The user id the broker passed on; empty for none.
  };

  BrokerClient(const MQRequestQueueApiResponse& queue, const std::string& user, const std::string& password);
  explicit BrokerClient(const MQRequestQueueApiResponse& queue) : BrokerClient(queue, queue.userName, queue.password) {}
  ~BrokerClient();
  BrokerClient(const BrokerClient&) = delete;
  BrokerClient& operator=(const BrokerClient&) = delete;

  const std::string& user() const { return _user; }
  // Empty when the broker took the account.
  const std::string& signInRefusal() const { return _signInRefusal; }

  // Waits until the broker has routed the message. An empty user id leaves the property out. The message may carry a
  // table of headers with as many entries, each of a short name and no value, the most that few bytes can ask the node
  // to hold.
  std::string Publish(const std::string& exchange, const std::string& routingKey, const std::string& body,
                      const std::string& userId = {}, size_t headerEntries = 0);
  std::string Declare(const std::string& queue);
  std::string Bind(const std::string& queue, const std::string& exchange, const std::string& routingKey);
  std::string Consume(const std::string& queue);
  // As an app that has stopped reading: it takes one message and acknowledges none, so the rest wait in the queue.
  std::string ConsumeAndStall(const std::string& queue);
  std::string Purge(const std::string& queue);
  std::string Delete(const std::string& queue);
  struct QueueState {
    std::string refusal;
    uint32_t messages = 0;
    uint32_t consumers = 0;
  };
  // Asks of a queue without changing it, which needs no right on it.
  QueueState Inspect(const std::string& queue);
  // What reaches a queue being consumed within the time.
  std::optional<Delivery> Receive(double seconds);

 private:
  void OpenChannel();
  std::string Outcome();

  amqp_connection_state_t_* _connection;
  std::string _user;
  int _channel = 0;
  std::string _signInRefusal;
};

}  // namespace velmora
