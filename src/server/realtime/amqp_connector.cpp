/*
 * Runs a blocking AMQP channel on a detached thread and feeds it from other threads through an
 * outbox under a mutex. The connector and the thread share one Worker, so either may finish first.
 * Once connected, the thread loops: it publishes the whole outbox, takes at most one delivery, and
 * sleeps in poll only when nothing arrived. Stopping sets a flag and wakes the thread, which
 * empties the outbox a last time and closes.
 */
#include "server/realtime/amqp_connector.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "server/realtime/amqp_channel.h"

namespace velmora {
namespace {

// Long enough for a last message to leave when the app quits, too short to be felt when the broker hangs.
constexpr std::chrono::milliseconds kCloseWait{100};
// The longest sleep in poll. An idle connection thus still gets back to Receive, which keeps the
// heartbeat going.
constexpr int kHeartbeatCheckMilliseconds = 5000;

struct Message {
  std::string exchange;
  std::string routingKey;
  std::string body;
};

}  // namespace

// Shared with the thread, which may outlive the connector while it waits for a time-out.
class AmqpConnector::Worker {
 public:
  explicit Worker(AmqpConsumer consumer) : _consumer(std::move(consumer)) {}
  ~Worker() { close(_wakeUp); }

  bool IsConnected() const { return _isConnected; }

  void Enqueue(Message message) {
    const std::scoped_lock lock(_mutex);
    _outbox.push_back(std::move(message));
    eventfd_write(_wakeUp, 1);
  }

  void Stop() {
    const std::scoped_lock lock(_mutex);
    _isStopped = true;
    // Notify holds the same mutex while a callback runs, so this waits for a running callback to
    // end and lets no other begin.
    _consumer = {};
    eventfd_write(_wakeUp, 1);
  }

  void Run(const AmqpConfig& config) {
    try {
      AmqpChannel channel(config);
      _isConnected = true;
      Notify(&AmqpConsumer::onConnected);
      Serve(channel);
    } catch (const std::exception& error) {
      // Still false here means that the channel's constructor threw, so the connection never came
      // up. A later exception falls through to onDisconnected instead.
      if (!_isConnected) return Notify(&AmqpConsumer::onConnectionError, error.what());
    }
    _isConnected = false;
    Log("HandleModelShutdown");
    Notify(&AmqpConsumer::onDisconnected);
  }

 private:
  template <class Slot, class... Arguments>
  void Notify(Slot AmqpConsumer::* slot, const Arguments&... arguments) {
    // The mutex is held during the callback and is not recursive: a callback that published
    // through this connector or destroyed it would deadlock.
    const std::scoped_lock lock(_mutex);
    if (_consumer.*slot) (_consumer.*slot)(arguments...);
  }

  std::vector<Message> TakeOutbox() {
    const std::scoped_lock lock(_mutex);
    // Takes everything in one step, so that the lock is not held while the messages go over the
    // network.
    return std::exchange(_outbox, {});
  }

  void Serve(AmqpChannel& channel) {
    while (true) {
      // Read before the outbox is taken, so that whatever was published before the stop still leaves.
      const bool isLastRound = _isStopped;
      for (const Message& message : TakeOutbox()) channel.Publish(message.exchange, message.routingKey, message.body);
      if (isLastRound) return channel.Close();

      if (const auto delivery = channel.Receive()) {
        Notify(&AmqpConsumer::onReceived, delivery->body, delivery->routingKey, delivery->sender);
      } else {
        WaitForWork(channel.Socket());
      }
    }
  }

  void WaitForWork(int socket) const {
    pollfd sources[] = {{.fd = socket, .events = POLLIN}, {.fd = _wakeUp, .events = POLLIN}};
    poll(sources, std::size(sources), kHeartbeatCheckMilliseconds);
    eventfd_t signals = 0;
    // Resets the counter, or the next poll would return at once. A signal given before poll began
    // stays in the counter, so no wake-up is lost. The descriptor is non-blocking, so this also
    // returns when only the socket or the time-out ended the wait.
    eventfd_read(_wakeUp, &signals);
  }

  const int _wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  std::atomic<bool> _isConnected = false;
  std::atomic<bool> _isStopped = false;
  std::mutex _mutex;
  AmqpConsumer _consumer;
  std::vector<Message> _outbox;
};

AmqpConnector::AmqpConnector(AmqpConfig config, AmqpConsumer consumer)
    : _worker(std::make_shared<Worker>(std::move(consumer))) {
  // The future of a packaged_task, unlike that of std::async, does not block when destroyed, so
  // the destructor can give up on a thread that hangs.
  std::packaged_task<void()> run([worker = _worker, config = std::move(config)] { worker->Run(config); });
  _finished = run.get_future();
  std::thread(std::move(run)).detach();
}

AmqpConnector::~AmqpConnector() {
  _worker->Stop();
  // While the connection is still being made there is no wait, and the thread is left to end by
  // itself.
  if (IsConnected()) _finished.wait_for(kCloseWait);
}

bool AmqpConnector::IsConnected() const { return _worker->IsConnected(); }

void AmqpConnector::Publish(std::string exchange, std::string routingKey, std::string body) {
  _worker->Enqueue({std::move(exchange), std::move(routingKey), std::move(body)});
}

}  // namespace velmora
