#include "devserver/core/outbox.h"

#include "base/format.h"
#include "base/log.h"
#include "devserver/core/broker.h"

namespace velmora::devserver {
namespace {

// A broker that stalls for long keeps messages back; past this many, the oldest go, as stale as they are by then.
constexpr size_t kMostWaiting = 10'000;

}  // namespace

Outbox::Outbox(const Broker& broker) : _broker(broker), _sender([this] { Send(); }) {}

Outbox::~Outbox() {
  {
    const std::scoped_lock lock(_mutex);
    _isClosing = true;
  }
  _changed.notify_all();
  _sender.join();
}

void Outbox::Post(std::vector<Message> messages) {
  if (messages.empty()) return;
  {
    const std::scoped_lock lock(_mutex);
    for (Message& message : messages) _waiting.push_back(std::move(message));
    if (_waiting.size() > kMostWaiting) {
      LogWarning(Format("The message broker is behind: {0} messages are dropped", _waiting.size() - kMostWaiting));
      _waiting.erase(_waiting.begin(), _waiting.end() - kMostWaiting);
    }
  }
  _changed.notify_all();
}

void Outbox::Send() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _changed.wait(lock, [this] { return !_waiting.empty() || _isClosing; });
    if (_waiting.empty()) return;
    const Message message = std::move(_waiting.front());
    _waiting.pop_front();
    lock.unlock();
    // A refusal is the broker's to report; the call that sent the message stands, and the receiver learns of the
    // change with its next answer.
    _broker.Publish(message.first, message.second);
    lock.lock();
  }
}

}  // namespace velmora::devserver
