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
  // While values are being handed out the sinks keep their places, and newcomers join at the end.
  int emissions = 0;
  // Another whenever the sinks are let go all at once.
  uint64_t releases = 0;

  void Prune() {
    if (emissions > 0) return;
    std::erase_if(sinks, [](const Sink& sink) { return !sink.IsActive(); });
  }

  // Hands `give` each sink that there was when it began, though a subscriber may subscribe, unsubscribe, stop the hub
  // or give it another value meanwhile: none that comes in the while is given this one, and none that is let go.
  template <class Give>
  void ForEachSink(const Give& give) {
    Prune();
    const size_t count = sinks.size();
    const uint64_t releasesBefore = releases;
    ++emissions;
    struct Done {
      int& emissions;
      ~Done() { --emissions; }
    } done{emissions};
    for (size_t index = 0; index < count && releases == releasesBefore; ++index) {
      // A copy, as a newcomer may move the list.
      const Sink sink = sinks[index];
      if (!give(sink)) return;
    }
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
    ++releases;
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

// A subscriber may destroy this handle, so each of these keeps a share in its state.
void Hub::Next(const void* value) const {
  const auto owner = _owner;
  owner->state->ForEachSink([value](const Sink& sink) {
    sink.Next(value);
    return true;
  });
}

void Hub::Store(std::shared_ptr<const void> value) const {
  const auto owner = _owner;
  State& state = *owner->state;
  state.stored = value;
  state.ForEachSink([&](const Sink& sink) {
    // A subscriber stored a newer value, which the others have been given; the older must not follow it.
    if (state.stored != value) return false;
    sink.Next(value.get());
    return true;
  });
}

const void* Hub::stored() const { return _owner->state->stored.get(); }

void Hub::OnError(std::exception_ptr error) const {
  std::shared_ptr(_owner)->state->Stop(State::Phase::Failed, std::move(error));
}

void Hub::OnCompleted() const { std::shared_ptr(_owner)->state->Stop(State::Phase::Completed); }

void Hub::Detach() const {
  State& state = *_owner->state;
  ++state.releases;
  for (const Sink& sink : std::exchange(state.sinks, {})) sink.Abandon();
}

bool Hub::HasObservers() const { return std::ranges::any_of(_owner->state->sinks, &Sink::IsActive); }

bool Hub::IsStopped() const { return _owner->state->phase != State::Phase::Open; }

Stream Hub::AsStream(bool replay) const {
  return Stream(NewStep([state = _owner->state, replay](const void*, const Sink& out) { state->Add(out, replay); }));
}

}  // namespace velmora::detail
