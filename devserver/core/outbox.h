// The messages that calls publish, sent by a thread of their own in the order in which the calls ended, so that no call
// and no lock waits for the broker.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "records/mq_message.h"

namespace velmora::devserver {

class Broker;

// Safe to use from any thread.
class Outbox {
 public:
  using Message = std::pair<int64_t, MQMessageInfo>;  // By receiver.

  explicit Outbox(const Broker& broker);
  // Sends what is waiting first.
  ~Outbox();

  // Calls post while they still hold the server's lock, so that the order of their messages is the order of the calls.
  void Post(std::vector<Message> messages);

 private:
  void Send();

  const Broker& _broker;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Message> _waiting;
  bool _isClosing = false;
  std::thread _sender;
};

}  // namespace velmora::devserver
