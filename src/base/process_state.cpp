#include "base/process_state.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace velmora {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<ProcessState*> states;
};

// Never destroyed: statics that register late may end after those that registered first.
Registry& TheRegistry() {
  static Registry& registry = *new Registry;
  return registry;
}

}  // namespace

ProcessState::ProcessState(StateSpan span) : _span(span) {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  registry.states.push_back(this);
}

ProcessState::~ProcessState() {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  std::erase(registry.states, this);
}

void ProcessState::ForgetAll() { ForgetEach(/*isSignInOnly=*/false); }

void ProcessState::ForgetSignIn() { ForgetEach(/*isSignInOnly=*/true); }

void ProcessState::ForgetEach(bool isSignInOnly) {
  Registry& registry = TheRegistry();
  // A state may register another as it forgets, by reaching a function's static for the first time; that one is new.
  std::vector<ProcessState*> states;
  {
    const std::scoped_lock lock(registry.mutex);
    states = registry.states;
  }
  for (auto state = states.rbegin(); state != states.rend(); ++state) {
    // One that an earlier one took with it as it forgot is gone.
    {
      const std::scoped_lock lock(registry.mutex);
      if (std::ranges::find(registry.states, *state) == registry.states.end()) continue;
    }
    if (!isSignInOnly || (*state)->_span == StateSpan::SignIn) (*state)->Forget();
  }
}

}  // namespace velmora
