#include "base/process_state.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>

namespace velmora {
namespace {

using testing::IsEmpty;

Resettable<int> gTaps{3};
Resettable<std::map<std::string, int>> gSeen;

std::string& Named() {
  static Resettable<std::string> name{"Mio"};
  return *name;
}

TEST(ProcessState, EveryOwnerForgetsItsOwnInOneCall) {
  gTaps = 7;
  (*gSeen)["seed"] = 2;
  Named() += " and Ren";
  int flowsEnded = 0;
  const ForgetWithProcess endFlows([&] { ++flowsEnded; });

  ProcessState::ForgetAll();

  EXPECT_EQ(gTaps, 3);
  EXPECT_THAT(*gSeen, IsEmpty());
  EXPECT_EQ(Named(), "Mio");
  EXPECT_EQ(flowsEnded, 1);
}

TEST(ProcessState, AValueThatCannotBeCopiedIsMadeAnew) {
  // What the value held goes with it: a held resource ends as the statics' destruction would end it.
  auto held = std::make_shared<int>(1);
  {
    Resettable<std::unique_ptr<std::shared_ptr<int>>> slot;
    *slot = std::make_unique<std::shared_ptr<int>>(held);
    EXPECT_EQ(held.use_count(), 2);
    ProcessState::ForgetAll();
    EXPECT_EQ(*slot, nullptr);
    EXPECT_EQ(held.use_count(), 1);
  }
  // One that is gone is no longer reached.
  ProcessState::ForgetAll();
}

}  // namespace
}  // namespace velmora
