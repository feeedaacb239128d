// Coroutines as streams. A flow that has started owns itself, and goes when it returns or is unwound.

#include <set>
#include <stdexcept>
#include <utility>

#include "base/stream.h"

namespace velmora::detail {

struct Flow::State : std::enable_shared_from_this<State> {
  enum class Phase { NotStarted, Running, Suspended, Gone };
  enum class Outcome { Pending, Answered, Empty, Abandoned };

  // One co_await. The callbacks of an earlier one may still be on the stack, so each has a record of its own.
  struct Wait {
    Outcome outcome = Outcome::Pending;
    Subscription subscription;
  };

  // Owns the coroutine until somebody subscribes.
  class Starter final : public Step {
   public:
    explicit Starter(std::shared_ptr<State> state) : _state(std::move(state)) {}
    ~Starter() override {
      if (_state->phase == Phase::NotStarted) _state->Destroy();
    }
    void Run(const void*, const Sink& out) override { _state->Start(out); }

   private:
    std::shared_ptr<State> _state;
  };

  static std::set<State*>& Started() {
    static auto& started = *new std::set<State*>;
    return started;
  }

  Phase phase = Phase::NotStarted;
  std::coroutine_handle<> handle;
  std::shared_ptr<const void> owner;
  Sink out;
  std::shared_ptr<Wait> wait;
  std::shared_ptr<const void> result;
  std::exception_ptr error;

  void Start(const Sink& sink) {
    if (phase != Phase::NotStarted) throw std::logic_error("A flow runs only once; use Defer to repeat it.");
    out = sink;
    out.lifetime().Add([weak = weak_from_this()] {
      // A running flow notices at its next co_await.
      if (const auto self = weak.lock(); self && self->phase == Phase::Suspended) self->Unwind(Outcome::Abandoned);
    });
    Started().insert(this);
    Resume();
  }

  void Resume() {
    phase = Phase::Running;
    handle.resume();
  }

  void Settle(Wait& settled, Outcome outcome) {
    if (settled.outcome != Outcome::Pending) return;
    settled.outcome = outcome;
    if (phase != Phase::Suspended) return;
    phase = Phase::Running;
    if (Proceed()) Resume();
  }

  // Ends a wait that has an outcome. Returns whether the coroutine goes on; if not, it has been unwound.
  bool Proceed() {
    const Outcome outcome = wait->outcome;
    wait->subscription.Dispose();
    if (outcome == Outcome::Answered && out.IsActive()) return true;
    Unwind(outcome);
    return false;
  }

  void Unwind(Outcome outcome) {
    phase = Phase::Gone;
    if (wait) wait->subscription.Dispose();
    const Sink sink = Destroy();
    outcome == Outcome::Empty ? sink.OnCompleted() : sink.Abandon();
  }

  // Runs the destructors of the coroutine's locals while its object is still alive, and hands over its sink.
  Sink Destroy() {
    phase = Phase::Gone;
    Started().erase(this);
    const auto keptOwner = std::move(owner);
    handle.destroy();
    return std::exchange(out, {});
  }
};

Flow::Flow() : _state(std::make_shared<State>()) {}

Flow::~Flow() = default;

Stream Flow::Bind(std::coroutine_handle<> handle) {
  _state->handle = handle;
  return Stream(new State::Starter(_state));
}

void Flow::KeepAlive(std::shared_ptr<const void> owner) { _state->owner = std::move(owner); }

void Flow::SetResult(const void* result, void (*destroy)(const void*)) { _state->result.reset(result, destroy); }

void Flow::unhandled_exception() { _state->error = std::current_exception(); }

void Flow::RethrowAwaitedError() {
  if (_state->error) std::rethrow_exception(std::exchange(_state->error, nullptr));
}

bool Flow::Await(Stream& stream, Receiver receive, void* slot) {
  using Outcome = State::Outcome;
  const auto state = _state;
  const auto wait = state->wait = std::make_shared<State::Wait>();
  if (state->out.IsActive()) {
    const auto onNext = [=](const void* value, const Sink&) {
      if (wait->outcome != Outcome::Pending) return;
      receive(slot, value);
      state->Settle(*wait, Outcome::Answered);
    };
    const auto onError = [=](std::exception_ptr error) {
      if (wait->outcome != Outcome::Pending) return;
      state->error = std::move(error);
      state->Settle(*wait, Outcome::Answered);
    };
    // The stream is let go of, so that what it captured cannot keep its own source from being abandoned.
    wait->subscription =
        std::exchange(stream, {}).Subscribe(NewStep(onNext), onError, [=] { state->Settle(*wait, Outcome::Empty); });
    wait->subscription.WhenEnded([=] { state->Settle(*wait, Outcome::Abandoned); });
  }
  if (wait->outcome != Outcome::Pending || !state->out.IsActive()) return !state->Proceed();
  state->phase = State::Phase::Suspended;
  return true;
}

void Flow::Finish() noexcept {
  const auto state = _state;
  const auto owner = state->owner;
  const auto result = std::move(state->result);
  const Sink out = state->Destroy();
  if (state->error) return out.OnError(state->error);
  out.Next(result.get());
  out.OnCompleted();
}

int Flow::Count() { return static_cast<int>(State::Started().size()); }

void Flow::UnwindAll() {
  // All are cut off before any is unwound, so that the end of one cannot resume another.
  std::vector<std::shared_ptr<State>> suspended;
  for (State* state : State::Started()) {
    if (state->phase != State::Phase::Suspended) continue;
    state->wait->outcome = State::Outcome::Abandoned;
    suspended.push_back(state->shared_from_this());
  }
  for (const auto& state : suspended) {
    if (state->phase == State::Phase::Suspended) state->Unwind(State::Outcome::Abandoned);
  }
}

}  // namespace velmora::detail
