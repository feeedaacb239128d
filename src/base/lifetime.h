// Subscriptions, and the lifetimes that end them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace velmora {

class Lifetime;
namespace detail {
class Channel;
}

// A copyable handle on a running subscription. Dropping the handle leaves the subscription running.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Channel> channel);

  // Ends the subscription without a terminal event. Safe from inside its own callback, and more than once.
  void Dispose() const;
  bool IsActive() const;

  Subscription AddTo(Lifetime& lifetime) const;
  template <class Owner>
    requires requires(Owner& owner) { owner.lifetime(); }
  Subscription AddTo(Owner&& owner) const {
    return AddTo(owner.lifetime());
  }

  // Runs `action` when the subscription ends in any way; at once if it has ended.
  void WhenEnded(std::function<void()> action) const;

 private:
  std::weak_ptr<detail::Channel> _channel;
};

// Disposes the subscriptions and runs the clean-ups it was given, oldest first, when it is ended or destroyed.
class Lifetime {
 public:
  Lifetime();
  Lifetime(Lifetime&& other) noexcept;
  Lifetime& operator=(Lifetime&& other) noexcept;
  ~Lifetime();

  void Add(Subscription subscription);
  void Add(std::function<void()> cleanUp);

  // Ends what was added so far, and stays usable.
  void Clear();
  // Ends what was added so far, and from now on ends at once whatever is added.
  void End();
  bool IsEnded() const { return _ended; }

 private:
  struct Entry;
  std::vector<Entry> _entries;
  bool _ended = false;
};

}  // namespace velmora
