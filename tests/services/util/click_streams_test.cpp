/*
 * Plays taps, presses and a pinch on a sample window's button and a dialog's toggles, and records
 * what the click, hold and toggle streams let through. Each recording starts before the input it
 * counts. Where a check stands in simulated time matters, because a press goes on after its tap
 * has arrived.
 */
#include "platform/app.h"
#include "platform/input.h"
#include "tests/support/interface_test.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

using namespace ButtonExtension;
using testing::ElementsAre;
using enum ButtonTapType;

class ClickStreams : public InterfaceTest {
 protected:
  // Time passes after the tap, so a short wait leaves the press under way for the next checks.
  void Click(double secondsAfter) {
    button.Invoke("clicked");
    Advance(secondsAfter);
  }

  Widget view = Widget::Instantiate("kit_sample_window", UIManager::WindowParent());
  // Initialised from view, so it must stay declared after it.
  Button button{view.Find("plusButton")};
};

TEST_F(ClickStreams, EachIntentPassesItsShareOfRepeatedTaps) {
  const auto normal = Record(OnClickIntentAsObservable(button, ButtonClickIntent::Normal, {.isPlayAnimation = false}));
  const auto once =
      Record(OnClickIntentAsObservable(button, ButtonClickIntent::OnlyOneTap, {.isPlayAnimation = false}));
  const auto interval = Record(OnClickIntentAsObservable(button));
  // Taps fall at 0, 0.3, 0.6 and 0.9 seconds, and all three streams hear each of them.
  for (int tap = 0; tap < 4; ++tap) Click(0.3);
  EXPECT_EQ(normal->size(), 4u);
  EXPECT_EQ(once->size(), 1u);
  EXPECT_EQ(interval->size(), 2u);
}

TEST_F(ClickStreams, TheScreenIsBlockedForThePressAndFreeForTheHandler) {
  const auto blocked = Record(OnClickIntentAsObservable(button).Select(&UIManager::IsTapBlockerShown));
  Click(0.04);
  EXPECT_TRUE(UIManager::IsTapBlockerShown());
  EXPECT_LT(button.Scale(), 1);
  Advance(0.5);
  EXPECT_THAT(*blocked, ElementsAre(false));
  EXPECT_EQ(button.Scale(), 1);

  // The view goes away in mid-press: no second report comes, yet the blocker must still be lifted.
  Click(0.04);
  view.Destroy();
  Advance(0.2);
  EXPECT_EQ(blocked->size(), 1u);
  EXPECT_FALSE(UIManager::IsTapBlockerShown());
}

TEST_F(ClickStreams, ATapWithTwoFingersDownIsDropped) {
  const auto taps = Record(OnClickIntentAsObservable(button));
  const Toggle checkBox(Widget::Instantiate("kit_sample_dialog", UIManager::DialogParent()).Find("skipBox"));
  Input::ReportPinch(kCanvasSize / 2, 10);
  Platform::RunFrame(0.01);
  checkBox.Invoke("clicked");
  Click(0.3);
  EXPECT_TRUE(taps->empty());
  EXPECT_FALSE(checkBox.IsOn());
}

TEST_F(ClickStreams, HoldingReportsFasterStepsTheLongerItLasts) {
  const auto reports = Record(OnClickAndHoldAsObservable(button));
  int releases = 0;
  const auto holds = Record(OnHoldAsObservable(button, 350, [&] { ++releases; }));
  const std::pair<double, std::vector<ButtonTapType>> cases[] = {
      {0.2, {Single}},
      {1.25, {Single}},
      {2.5, {Single, Holding, Holding, Holding, LongHolding, LongHolding}},
  };
  for (const auto& [seconds, expected] : cases) {
    LongPress("plusButton", seconds);
    // The exchange empties the list, so each press is compared alone.
    EXPECT_EQ(std::exchange(*reports, {}), expected) << seconds;
  }
  // The 0.2 second press is too short for a hold, but its release is counted too.
  EXPECT_EQ(holds->size(), 2u);
  EXPECT_EQ(releases, 3);
}

TEST_F(ClickStreams, ATabReportsOnlyBeingSwitchedOn) {
  const Toggle tab(Widget::Instantiate("kit_sample_dialog", UIManager::DialogParent()).Find("tab"));
  const auto single = Record(ToggleExtension::OnValueChangedIntentAsObservable(tab, ToggleType::Single));
  const auto multiple = Record(ToggleExtension::OnValueChangedIntentAsObservable(tab, ToggleType::Multiple));
  // From the same tap, Single also passes the false that Multiple leaves out.
  Tap("kit_sample_dialog/[DETAIL]");
  EXPECT_THAT(*single, ElementsAre(true, false));
  EXPECT_THAT(*multiple, ElementsAre(true));
}

}  // namespace
}  // namespace velmora
