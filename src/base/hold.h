// Scoped tokens for whatever must be given back however a flow ends: tap blockers, loading views, locks.
#pragma once

#include <functional>
#include <memory>

namespace velmora {

// Runs its release action once: on Release(), on being assigned over, or on destruction.
class [[nodiscard]] Hold {
 public:
  Hold() = default;
  explicit Hold(std::function<void()> release);
  Hold(Hold&& other) noexcept;
  Hold& operator=(Hold&& other) noexcept;
  ~Hold();

  void Release();
  bool IsHeld() const { return static_cast<bool>(_release); }
  explicit operator bool() const { return IsHeld(); }

 private:
  std::function<void()> _release;
};

// Counts holds on one thing. Holds may outlive the counter.
class HoldCounter {
 public:
  // `onChanged` is told true when the first hold is taken and false when the last is released.
  explicit HoldCounter(std::function<void(bool held)> onChanged = {});
  HoldCounter(const HoldCounter&) = delete;
  HoldCounter& operator=(const HoldCounter&) = delete;

  Hold Acquire();
  // Lets go of every hold taken so far; releasing one of those later does nothing.
  void Reset();
  int Count() const;
  bool IsHeld() const { return Count() > 0; }

 private:
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace velmora
