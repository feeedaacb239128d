// The messages that calls publish, sent by a few threads of their own over the broker's kept connections. Each sender's
// go in the order of their calls and the senders take turns, so that one who sends much delays nobody else, and no
// call and no lock waits for the broker.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "devserver/core/broker.h"
#include "records/mq_message.h"

namespace velmora::devserver {

// Safe to use from any thread.
class Outbox {
 public:
  // By receiver. The sender, whose turn it goes in, is the message's user.
  using Message = std::pair<int64_t, MQMessageInfo>;
  // Refused is never delivered: the broker refused it, or it was not sent. A message whose fate is not known may still
  // arrive.
  enum class Delivery { Taken, Refused, TooFast, NotKnown };
  using Clock = std::chrono::steady_clock;

  explicit Outbox(const Broker& broker);
  // Sends what is waiting first.
  ~Outbox();

  // Calls post while they still hold the server's lock, so that the order of their messages is the order of the calls.
  // Requests to fetch all user data, which another player's doing may cause, are bounded: a receiver gets one at a
  // time, those that come meanwhile become one, and one player causes a few a minute.
  void Post(std::vector<Message> messages);
  // Sends a message that a player relays in its turn and waits for the broker's word until the deadline at most; one
  // who relays more than a few a second is refused. A message that has not gone by then is not sent at all.
  Delivery Deliver(Message message, Clock::time_point deadline);

 private:
  // For one who waits for the broker's word.
  struct Answer {
    Clock::time_point deadline;
    bool isOnItsWay = false;
    bool isWithdrawn = false;
    std::optional<Broker::Sent> sent;
  };
  struct Waiting {
    Message message;
    std::shared_ptr<Answer> answer;
  };
  struct Sender {
    std::deque<Waiting> waiting;
    bool isServed = false;
  };
  // A receiver's requests to fetch: when another may go, and the one that waits for then.
  struct FetchWindow {
    Clock::time_point opens;
    std::optional<Message> waiting;
  };
  // What one player has relayed or caused lately.
  struct Rate {
    Clock::time_point since;
    int count = 0;
  };

  void Serve();
  void Enqueue(Waiting waiting);
  void Settle(Answer& answer, Broker::Sent sent);
  void PostFetchRequest(Message message, Clock::time_point now);
  // Moves the fetch requests whose window has ended to their senders' turns; gives when the next one ends.
  std::optional<Clock::time_point> ReleaseFetchRequests(Clock::time_point now);
  static bool IsWithin(std::map<int64_t, Rate>& rates, int64_t userId, int most, Clock::duration per,
                       Clock::time_point now);

  const Broker& _broker;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::condition_variable _answered;
  std::map<int64_t, Sender> _senders;
  // Those with messages waiting and no thread serving them, in the order of their turns.
  std::deque<int64_t> _turns;
  size_t _waitingCount = 0;
  std::map<int64_t, FetchWindow> _fetchWindows;
  std::map<int64_t, Rate> _fetchCauses;
  std::map<int64_t, Rate> _relays;
  bool _isClosing = false;
  std::vector<std::thread> _publishers;
};

}  // namespace velmora::devserver
