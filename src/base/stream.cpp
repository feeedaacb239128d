// Subscriptions: how one is opened, fed and ended.

#include "base/stream.h"

#include <utility>

#include "base/observable.h"
#include "base/unhandled_error.h"

namespace velmora {
namespace {

void LogUnhandled(const std::exception_ptr& error) { ReportUnhandledError(ErrorMessage(error)); }

// For callbacks that run while something ends, where an exception must not keep the remaining
// clean-up from running.
template <class F>
void RunLoggingErrors(const F& action) {
  try {
    action();
  } catch (...) {
    LogUnhandled(std::current_exception());
  }
}

}  // namespace

// An exception_ptr can be looked into only by rethrowing it. Null gives an empty text, and
// anything not derived from std::exception a fixed one.
std::string ErrorMessage(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown error";
  }
}

namespace detail {

// One subscription. Its callers keep it alive for the duration of a call.
class Channel {
 public:
  // Held by a shared pointer, so that a running call can keep them alive after the channel has let
  // go of them.
  struct Handlers {
    std::unique_ptr<Step> onNext;
    ErrorHandler onError;
    std::function<void()> onCompleted;
  };

  explicit Channel(std::shared_ptr<Handlers> handlers) : _handlers(std::move(handlers)) {}

  bool IsActive() const { return _handlers != nullptr; }
  Lifetime& lifetime() { return _lifetime; }

  void Next(const void* value) {
    // The copy lets a handler dispose its own subscription.
    const auto handlers = _handlers;
    if (!handlers || !handlers->onNext) return;
    try {
      handlers->onNext->Run(value, {});
    } catch (...) {
      // An exception from the handler ends the subscription, as an error from the source would.
      Fail(std::current_exception());
    }
  }

  // For an exception from a callback, which must not get lost even if the subscription has ended meanwhile.
  void Fail(const std::exception_ptr& error) { IsActive() ? Error(error) : LogUnhandled(error); }

  void Error(const std::exception_ptr& error) {
    End([&](const Handlers& handlers) { handlers.onError ? handlers.onError(error) : LogUnhandled(error); });
  }

  void Complete() {
    End([](const Handlers& handlers) {
      if (handlers.onCompleted) handlers.onCompleted();
    });
  }

  void Close() {
    End([](const Handlers&) {});
  }

 private:
  // Every way to end comes through here. The handlers are taken out first, so only the first end
  // notifies: if onCompleted disposes its own subscription, the inner call finds null and returns,
  // and the outer one goes on to end the lifetime.
  template <class F>
  void End(const F& notify) {
    const auto handlers = std::exchange(_handlers, nullptr);
    if (!handlers) return;
    // A throwing handler is logged, so that the lifetime still ends.
    RunLoggingErrors([&] { notify(*handlers); });
    _lifetime.End();
  }

  // Null once the subscription has ended.
  std::shared_ptr<Handlers> _handlers;
  Lifetime _lifetime;
};

// The sinks have a count of their own, whose end closes the channel.
Sink::Sink(std::shared_ptr<Channel> channel)
    : _channel(channel.get(), [channel](Channel*) mutable { std::exchange(channel, nullptr)->Close(); }) {}

// Each call works on a copy of the pointer, since a callback may destroy this sink.
void Sink::Next(const void* value) const {
  if (const auto channel = _channel) channel->Next(value);
}

void Sink::OnError(std::exception_ptr error) const {
  if (const auto channel = _channel) channel->Error(error);
}

void Sink::OnCompleted() const {
  if (const auto channel = _channel) channel->Complete();
}

void Sink::Abandon() const {
  if (const auto channel = _channel) channel->Close();
}

bool Sink::IsActive() const { return _channel && _channel->IsActive(); }

// Needs a sink that has a channel, while the calls above accept an empty one.
Lifetime& Sink::lifetime() const { return _channel->lifetime(); }

Step::~Step() = default;

Stream::Stream(Step* onSubscribe) : _onSubscribe(onSubscribe) {}

// Takes ownership of `onNext`. The channel is kept alive by sinks, not by the returned
// Subscription: if the subscribing step keeps no copy of its sink, the subscription closes as this
// returns. A stream without such a step completes at once.
Subscription Stream::Subscribe(Step* onNext, ErrorHandler onError, std::function<void()> onCompleted) const {
  const auto channel = std::make_shared<Channel>(
      std::make_shared<Channel::Handlers>(std::unique_ptr<Step>(onNext), std::move(onError), std::move(onCompleted)));
  const Sink sink(channel);
  try {
    // Copied, so that the step outlives this stream should it be destroyed while subscribing.
    const auto onSubscribe = _onSubscribe;
    onSubscribe ? onSubscribe->Run(nullptr, sink) : sink.OnCompleted();
  } catch (...) {
    channel->Fail(std::current_exception());
  }
  return Subscription(channel);
}

}  // namespace detail

Subscription::Subscription(std::weak_ptr<detail::Channel> channel) : _channel(std::move(channel)) {}

// Ends without calling onError or onCompleted, though the clean-ups of the lifetime do run.
void Subscription::Dispose() const {
  if (const auto channel = _channel.lock()) channel->Close();
}

bool Subscription::IsActive() const {
  const auto channel = _channel.lock();
  return channel && channel->IsActive();
}

Subscription Subscription::AddTo(Lifetime& lifetime) const {
  lifetime.Add(*this);
  return *this;
}

void Subscription::WhenEnded(std::function<void()> action) const {
  const auto channel = _channel.lock();
  // An action for a subscription that has ended runs at once, here if the channel is gone, else in
  // Lifetime::Add.
  channel ? channel->lifetime().Add(std::move(action)) : action();
}

// Holds either a subscription or a clean-up; a set `cleanUp` tells which.
struct Lifetime::Entry {
  Subscription subscription;
  std::function<void()> cleanUp;
};

Lifetime::Lifetime() = default;

Lifetime::Lifetime(Lifetime&& other) noexcept = default;

Lifetime& Lifetime::operator=(Lifetime&& other) noexcept {
  // Takes the old entries and ends them on return, when this lifetime already holds the new ones.
  const Lifetime previous(std::move(*this));
  _entries = std::exchange(other._entries, {});
  _ended = other._ended;
  return *this;
}

Lifetime::~Lifetime() { End(); }

void Lifetime::Add(Subscription subscription) {
  if (_ended) return subscription.Dispose();
  // Ended subscriptions are swept out only when the list would have to grow, which keeps adding
  // cheap. If 5 of 8 entries in a full list have ended, 3 stay and the new one fits without
  // growth. Clean-ups are kept, as they have yet to run.
  if (_entries.size() == _entries.capacity()) {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.cleanUp && !entry.subscription.IsActive(); });
  }
  _entries.push_back({.subscription = std::move(subscription)});
}

void Lifetime::Add(std::function<void()> cleanUp) {
  if (_ended) return RunLoggingErrors(cleanUp);
  _entries.push_back({.cleanUp = std::move(cleanUp)});
}

// Ends the entries in the order they were added. Unless the lifetime has ended, it can be filled
// again.
void Lifetime::Clear() {
  // Taken out first: an entry may add to this lifetime, or destroy it.
  for (const Entry& entry : std::exchange(_entries, {})) {
    entry.cleanUp ? RunLoggingErrors(entry.cleanUp) : entry.subscription.Dispose();
  }
}

void Lifetime::End() {
  // Set before clearing, so that whatever a clean-up adds is ended at once instead of staying in
  // the list.
  _ended = true;
  Clear();
}

}  // namespace velmora
