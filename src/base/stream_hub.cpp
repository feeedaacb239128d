#include <algorithm>
#include <utility>

#include "base/stream.h"

namespace velmora::detail {

struct Hub::State {
  enum class Phase { Open, Completed, Failed, Orphaned };

  Phase phase = Phase::Open;
  std::vector<Sink> sinks;
  std::shared_ptr<const void> stored;
  std::exception_ptr error;

  void Prune() {
    std::erase_if(sinks, [](const Sink& sink) { return !sink.IsActive(); });
  }

  void Add(const Sink& sink, bool replay) {
    const bool isOpen = phase == Phase::Open;
    if (isOpen) {
      if (sinks.size() == sinks.capacity()) Prune();
      sinks.push_back(sink);
    }
    if (const auto value = stored; value && replay) sink.Next(value.get());
    if (!isOpen) Dismiss(sink);
  }

  void Stop(Phase last, std::exception_ptr cause = nullptr) {
    if (phase != Phase::Open) return;
    phase = last;
    error = std::move(cause);
    for (const Sink& sink : std::exchange(sinks, {})) Dismiss(sink);
  }

  void Dismiss(const Sink& sink) const {
    if (phase == Phase::Completed) return sink.OnCompleted();
    if (phase == Phase::Failed) return sink.OnError(error);
    sink.Abandon();
  }
};

struct Hub::Owner {
  std::shared_ptr<State> state = std::make_shared<State>();
  ~Owner() { state->Stop(State::Phase::Orphaned); }
};

Hub::Hub() : _owner(std::make_shared<Owner>()) {}

// A subscriber may subscribe, unsubscribe or destroy this handle, so each of these works on copies.
void Hub::Next(const void* value) const {
  const auto owner = _owner;
  owner->state->Prune();
  for (const Sink& sink : std::vector(owner->state->sinks)) sink.Next(value);
}

void Hub::Store(std::shared_ptr<const void> value) const {
  const auto owner = _owner;
  State& state = *owner->state;
  state.stored = value;
  state.Prune();
  for (const Sink& sink : std::vector(state.sinks)) {
    // A subscriber stored a newer value, which the others have been given; the older must not follow it.
    if (state.stored != value) return;
    sink.Next(value.get());
  }
}

const void* Hub::stored() const { return _owner->state->stored.get(); }

void Hub::OnError(std::exception_ptr error) const {
  std::shared_ptr(_owner)->state->Stop(State::Phase::Failed, std::move(error));
}

void Hub::OnCompleted() const { std::shared_ptr(_owner)->state->Stop(State::Phase::Completed); }

void Hub::Detach() const {
  for (const Sink& sink : std::exchange(_owner->state->sinks, {})) sink.Abandon();
}

bool Hub::HasObservers() const { return std::ranges::any_of(_owner->state->sinks, &Sink::IsActive); }

bool Hub::IsStopped() const { return _owner->state->phase != State::Phase::Open; }

Stream Hub::AsStream(bool replay) const {
  return Stream(NewStep([state = _owner->state, replay](const void*, const Sink& out) { state->Add(out, replay); }));
}

}  // namespace velmora::detail
