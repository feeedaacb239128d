/*
 * Ties a release action to an object's lifetime, and counts such objects. Acquire raises the count
 * and returns a Hold whose action lowers it, unless the counter is gone or Reset has begun a new
 * generation since.
 */
#include "base/hold.h"

#include <utility>

namespace velmora {

Hold::Hold(std::function<void()> release) : _release(std::move(release)) {}

Hold::Hold(Hold&& other) noexcept : _release(std::exchange(other._release, nullptr)) {}

Hold& Hold::operator=(Hold&& other) noexcept {
  // The old action runs at the end of the scope, once the new one is in place.
  const Hold previous(std::exchange(_release, std::exchange(other._release, nullptr)));
  return *this;
}

Hold::~Hold() { Release(); }

void Hold::Release() {
  if (const auto release = std::exchange(_release, nullptr)) release();
}

struct HoldCounter::State {
  std::function<void(bool)> onChanged;
  int count = 0;
  int generation = 0;

  void SetCount(int value) {
    const bool wasHeld = std::exchange(count, value) > 0;
    if (onChanged && wasHeld != (value > 0)) onChanged(value > 0);
  }
};

HoldCounter::HoldCounter(std::function<void(bool)> onChanged) : _state(std::make_shared<State>(std::move(onChanged))) {}

Hold HoldCounter::Acquire() {
  Hold hold([weak = std::weak_ptr(_state), generation = _state->generation] {
    const auto state = weak.lock();
    if (state && state->generation == generation) state->SetCount(state->count - 1);
  });
  _state->SetCount(_state->count + 1);
  return hold;
}

void HoldCounter::Reset() {
  // Raised first, so that a hold released from within onChanged is already stale.
  ++_state->generation;
  _state->SetCount(0);
}

int HoldCounter::Count() const { return _state->count; }

}  // namespace velmora
