#include "tests/support/between_tests.h"

#include <gmock/gmock.h>

#include "records/records_hooks.h"
#include "rules/rules_hooks.h"

namespace velmora {
namespace {

class Resets : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    for (const auto& reset : resets) reset();
  }

  std::vector<std::function<void()>> resets;
};

Resets& TheResets() {
  // gtest owns the listener once it is appended.
  static Resets* const resets = [] {
    auto* listener = new Resets;
    testing::UnitTest::GetInstance()->listeners().Append(listener);
    return listener;
  }();
  return *resets;
}

}  // namespace

bool ResetBeforeEachTest(std::function<void()> reset) {
  TheResets().resets.push_back(std::move(reset));
  return true;
}

namespace {

// The game's own tables are put back by game_state.cpp, in the programs that hold the game.
[[maybe_unused]] const bool kResetRules = ResetBeforeEachTest([] {
  RecordsHooks() = {};
  RulesHooks() = {};
});

}  // namespace
}  // namespace velmora
