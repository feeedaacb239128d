#include "base/process_state.h"

#include <gmock/gmock.h>

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace velmora {
namespace {

using testing::IsEmpty;

Resettable<int> gTaps{3};
Resettable<std::map<std::string, int>> gSeen;

std::string& Named() {
  static Resettable<std::string> name{"Mio"};
  return *name;
}

// A setting converts as its value does, no further. Beside a literal of another type it takes the type that both make
// together, as the value itself would: it once became the literal's type (a float setting beside `0` a whole number).
template <class Setting, class Other>
using Mixed = decltype(std::declval<bool>() ? std::declval<Other>() : std::declval<Setting&>());
static_assert(std::same_as<Mixed<Resettable<float>, int>, float>);
static_assert(std::same_as<Mixed<const Resettable<float>, int>, float>);
static_assert(std::same_as<Mixed<Resettable<double>, float>, double>);
static_assert(std::same_as<Mixed<Resettable<int>, bool>, int>);
static_assert(!std::is_convertible_v<Resettable<float>&, int>);
static_assert(!std::is_convertible_v<Resettable<float>&, double>);
static_assert(std::is_convertible_v<Resettable<float>&, float&>);
static_assert(std::is_convertible_v<const Resettable<float>&, const float&>);
static_assert(std::is_convertible_v<Resettable<bool>&, bool>);
static_assert(std::is_convertible_v<Resettable<bool>&, int>, "promoted, as a bool is");
static_assert(!std::is_convertible_v<Resettable<int>&, bool>);

TEST(ProcessState, ASettingComparesAndComputesAsItsValue) {
  Resettable<float> seconds{0.25f};
  Resettable<bool> isOn{true};
  EXPECT_FLOAT_EQ(true ? 0 : seconds, 0.0f);
  EXPECT_FLOAT_EQ(false ? 0 : seconds, 0.25f) << "not cut to a whole number";
  EXPECT_FLOAT_EQ(seconds * 2, 0.5f);
  EXPECT_EQ(isOn, true);
  EXPECT_TRUE(seconds == 0.25f);
  EXPECT_FALSE(0 == seconds);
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

// The end of a sign-in puts back only what lasts for one; the process put back as it starts takes that too.
TEST(ProcessState, TheEndOfASignInForgetsOnlyWhatLastsForOne) {
  SignInState<std::map<std::string, int>> seenOfOthers;
  SignInState<int> kept{5};
  const auto play = [&] {
    gTaps = 7;
    (*seenOfOthers)["Ren"] = 1;
    kept = 9;
  };

  play();
  ProcessState::ForgetSignIn();
  EXPECT_EQ(gTaps, 7);
  EXPECT_THAT(*seenOfOthers, IsEmpty());
  EXPECT_EQ(kept, 5);

  play();
  ProcessState::ForgetAll();
  EXPECT_EQ(gTaps, 3);
  EXPECT_THAT(*seenOfOthers, IsEmpty());
  EXPECT_EQ(kept, 5);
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
