#include "tests/support/interface_test.h"
#include "ui/framework/factory.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using Toasts = InterfaceTest;

TEST_F(Toasts, WaitUntilReadyAndThenShowInTurnForThreeSecondsEach) {
  ToastManager::Add("First");
  ToastManager::Add({.message = "Your house is now level 2!", .type = ToastType::LevelUp});
  Advance(1);
  EXPECT_FALSE(Sees("=First"));

  ToastManager::SetReadyToShowToast(true);
  Hold hold = ToastManager::HoldToasts();
  Advance(2.9);
  Shot("toast_normal");
  EXPECT_TRUE(Sees("=First"));
  EXPECT_TRUE(ToastManager::ExistsSameMessage("First"));
  Advance(1);
  EXPECT_FALSE(Sees("text"));
  EXPECT_FALSE(ToastManager::ExistsSameMessage("First"));

  hold.Release();
  Advance(0.3);
  Shot("toast_level_up");
  EXPECT_TRUE(Sees("level_up_toast_item"));
}

TEST_F(Toasts, PointsCountFromTheOldValueToTheNew) {
  ToastManager::SetReadyToShowToast(true);
  for (const auto& [to, change] : {std::pair{135, "+15"}, {110, "-10"}, {120, "0"}}) {
    ToastManager::Add({.message = "GP ", .type = ToastType::GP, .fromValue = 120, .toValue = to});
    Advance(0.4);
    EXPECT_EQ(TextOf("text"), "GP 120");
    EXPECT_EQ(TextOf("changeValueText"), change);
    Advance(1);
    EXPECT_EQ(TextOf("text"), Format("GP {0}", to));
    if (to == 135) Shot("toast_points");
    Advance(1.7);
  }
}

// Also on the title, where the other toasts wait for the garden.
TEST_F(Toasts, AViewThatIsMissingGivesANoticeAtOnceAndNoAnswer) {
  ToastManager::Add("Waiting");
  const Observable<int> view = ViewNotBuiltYet("SomeDialogUIScript");
  EXPECT_THAT(*Record(view.Maybe()), testing::ElementsAre(std::nullopt));
  WaitFor("[FEATURE_NOT_AVAILABLE]");
  EXPECT_FALSE(Sees("=Waiting"));
}

}  // namespace
}  // namespace velmora
