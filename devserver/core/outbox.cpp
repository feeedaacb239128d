#include "devserver/core/outbox.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "devserver/core/broker.h"

namespace velmora::devserver {
namespace {

// Each keeps a connection of its own while it sends, so that a message that waits for the broker's word holds up only
// its own sender.
constexpr int kPublishers = 4;
// What the server sends of its own accord is given up when the broker has not taken it by then.
constexpr auto kOwnMessageWait = std::chrono::seconds(1);
// A receiver's queue holds no more; past it a sender's oldest go, as stale as they are by then.
constexpr size_t kMostWaitingOfOne = 500;
// A broker that stalls for long keeps messages back; past this many, new ones are not kept.
constexpr size_t kMostWaiting = 10'000;
// An app fetches all its data on each request; one every few seconds brings all the news there is.
constexpr auto kFetchRequestGap = std::chrono::seconds(3);
// Offers and answers of one player, as many as anyone makes in a minute.
constexpr int kFetchRequestsCausedAtMost = 6;
constexpr auto kFetchRequestCausePeriod = std::chrono::minutes(1);
// More than a player types or plays in a second, and few enough that nobody fills another's queue.
constexpr int kRelaysAtMost = 20;
constexpr auto kRelayPeriod = std::chrono::seconds(1);
// Past this many players who relayed or caused something lately, those whose period has ended are forgotten.
constexpr size_t kRatesKept = 1'000;

bool IsFetchRequest(const MQMessageInfo& message) {
  return message.type == MQMessageType::UpdateUserData &&
         message.value == static_cast<int64_t>(MQMessageUpdateUserDataType::All);
}

}  // namespace

Outbox::Outbox(const Broker& broker) : _broker(broker) {
  for (int i = 0; i < kPublishers; ++i) _publishers.emplace_back([this] { Serve(); });
}

Outbox::~Outbox() {
  {
    const std::scoped_lock lock(_mutex);
    _isClosing = true;
  }
  _changed.notify_all();
  for (std::thread& publisher : _publishers) publisher.join();
}

void Outbox::Post(std::vector<Message> messages) {
  if (messages.empty()) return;
  {
    const std::scoped_lock lock(_mutex);
    const Clock::time_point now = Clock::now();
    for (Message& message : messages) {
      if (IsFetchRequest(message.second)) {
        PostFetchRequest(std::move(message), now);
      } else {
        Enqueue({std::move(message), nullptr});
      }
    }
  }
  _changed.notify_all();
}

Outbox::Delivery Outbox::Deliver(Message message, Clock::time_point deadline) {
  const auto answer = std::make_shared<Answer>(Answer{.deadline = deadline});
  std::unique_lock lock(_mutex);
  if (!IsWithin(_relays, message.second.userId, kRelaysAtMost, kRelayPeriod, Clock::now())) return Delivery::TooFast;
  if (_isClosing) return Delivery::Refused;
  Enqueue({std::move(message), answer});
  _changed.notify_all();
  _answered.wait_until(lock, deadline, [&] { return answer->sent.has_value(); });
  if (!answer->sent) {
    if (answer->isOnItsWay) return Delivery::NotKnown;
    // Its sender is told that it was not delivered, so it never goes.
    answer->isWithdrawn = true;
    return Delivery::Refused;
  }
  switch (*answer->sent) {
    case Broker::Sent::Taken: return Delivery::Taken;
    case Broker::Sent::Refused: return Delivery::Refused;
    case Broker::Sent::NotKnown: return Delivery::NotKnown;
  }
  return Delivery::NotKnown;
}

void Outbox::Settle(Answer& answer, Broker::Sent sent) {
  answer.sent = sent;
  _answered.notify_all();
}

void Outbox::Enqueue(Waiting waiting) {
  const auto drop = [this](Waiting& dropped) {
    if (dropped.answer) Settle(*dropped.answer, Broker::Sent::Refused);
  };
  if (_waitingCount >= kMostWaiting) {
    LogWarning(Format("The message broker is behind: a message for {0} is dropped", waiting.message.first));
    return drop(waiting);
  }
  const int64_t senderId = waiting.message.second.userId;
  Sender& sender = _senders[senderId];
  if (sender.waiting.size() >= kMostWaitingOfOne) {
    LogWarning(Format("The message broker is behind with what {0} sends: the oldest is dropped", senderId));
    drop(sender.waiting.front());
    sender.waiting.pop_front();
    --_waitingCount;
  }
  sender.waiting.push_back(std::move(waiting));
  ++_waitingCount;
  if (!sender.isServed && sender.waiting.size() == 1) _turns.push_back(senderId);
}

void Outbox::PostFetchRequest(Message message, Clock::time_point now) {
  // The receiver still finds the news in its next answer.
  if (!IsWithin(_fetchCauses, message.second.userId, kFetchRequestsCausedAtMost, kFetchRequestCausePeriod, now)) return;
  FetchWindow& window = _fetchWindows[message.first];
  if (!window.waiting && now >= window.opens) {
    window.opens = now + kFetchRequestGap;
    return Enqueue({std::move(message), nullptr});
  }
  // One fetch brings the news of all, whoever caused it.
  window.waiting = std::move(message);
}

std::optional<Outbox::Clock::time_point> Outbox::ReleaseFetchRequests(Clock::time_point now) {
  std::optional<Clock::time_point> next;
  for (auto it = _fetchWindows.begin(); it != _fetchWindows.end();) {
    FetchWindow& window = it->second;
    if (window.waiting && now >= window.opens) {
      window.opens = now + kFetchRequestGap;
      Enqueue({*std::exchange(window.waiting, std::nullopt), nullptr});
    }
    if (!window.waiting && now >= window.opens) {
      it = _fetchWindows.erase(it);
      continue;
    }
    if (window.waiting) next = std::min(next.value_or(window.opens), window.opens);
    ++it;
  }
  return next;
}

bool Outbox::IsWithin(std::map<int64_t, Rate>& rates, int64_t userId, int most, Clock::duration per,
                      Clock::time_point now) {
  if (rates.size() > kRatesKept)
    std::erase_if(rates, [&](const auto& entry) { return now - entry.second.since >= per; });
  Rate& rate = rates[userId];
  if (now - rate.since >= per) rate = {.since = now};
  if (rate.count >= most) return false;
  ++rate.count;
  return true;
}

void Outbox::Serve() {
  std::unique_lock lock(_mutex);
  for (;;) {
    const std::optional<Clock::time_point> due = ReleaseFetchRequests(Clock::now());
    if (_turns.empty() && _isClosing) return;
    // Woken by what is posted, a fetch request held back included, whose time is then taken into account.
    if (_turns.empty()) {
      if (due) {
        _changed.wait_until(lock, *due);
      } else {
        _changed.wait(lock);
      }
      continue;
    }
    const int64_t senderId = _turns.front();
    _turns.pop_front();
    Sender& sender = _senders.at(senderId);
    Waiting next = std::move(sender.waiting.front());
    sender.waiting.pop_front();
    --_waitingCount;
    sender.isServed = true;
    const Clock::time_point deadline = next.answer ? next.answer->deadline : Clock::now() + kOwnMessageWait;
    if (!next.answer || (!next.answer->isWithdrawn && Clock::now() < deadline)) {
      if (next.answer) next.answer->isOnItsWay = true;
      lock.unlock();
      const Broker::Sent sent = _broker.Publish(next.message.first, next.message.second, deadline);
      lock.lock();
      if (next.answer) Settle(*next.answer, sent);
    } else if (!next.answer->isWithdrawn) {
      Settle(*next.answer, Broker::Sent::Refused);
    }
    // Behind every other sender who waits, so that each sends one in turn.
    sender.isServed = false;
    if (sender.waiting.empty()) {
      _senders.erase(senderId);
    } else {
      _turns.push_back(senderId);
    }
  }
}

}  // namespace velmora::devserver
