/*
 * Types lengths into the vibration panels and checks what reaches the shared VibrationConfig
 * events, then checks the ids of the iOS list and how often its dialog answers. The events live
 * outside the dialog, so the test also watches one it does not edit.
 */
#include "services/core/vibration/vibration.h"
#include "shell/debug/tools/vibration_ios_test_dialog.h"
#include "shell/debug/tools/vibration_test_dialog.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

class VibrationTests : public InterfaceTest {};

TEST_F(VibrationTests, ThePanelsTuneTheSharedEventsUntilALengthIsRefused) {
  const int before = VibrationConfig::plantSeed->androidTime;
  VibrationTestDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  EXPECT_TRUE(Sees("=タイトル画面 (ms):"));
  EXPECT_EQ(TextOf("=作物の種まき (ms):"), "作物の種まき (ms):");
  Shot("vibration_tuning");

  Type("timeInputField", "120");
  PressKey("return");
  EXPECT_EQ(VibrationConfig::titleScreen->androidTime, 120);
  Type("timeInputField", "abc");
  PressKey("return");
  // Text that is no number raises no error dialog, unlike the 0 below, which is under the minimum
  // of 1.
  EXPECT_FALSE(Sees("=エラー"));
  Type("timeInputField", "0");
  PressKey("return");
  EXPECT_TRUE(Sees("=1以上の値を指定して下さい"));
  Tap("common_dialog/okButton");
  Type("timeInputField", "300");
  PressKey("return");
  // After the refusal not even 300 is taken: the length stays at the 120 entered before.
  EXPECT_EQ(VibrationConfig::titleScreen->androidTime, 120);
  EXPECT_EQ(VibrationConfig::plantSeed->androidTime, before);

  Wheel("vibration_test_dialog/panels", -30);
  EXPECT_TRUE(Sees("=オブジェビルドアップ (ms):"));
}

TEST_F(VibrationTests, TheIosListHoldsThirteenIdsAndAnswersOnce) {
  const auto answers = Record(VibrationIOSTestDialogFactory::Create({}));
  Advance(0.4);
  const auto ids = Look("test_icon_item/mainText");
  ASSERT_EQ(ids.size(), 13u);
  EXPECT_EQ(ids.front().text, "ID:1000");
  EXPECT_EQ(ids.back().text, "ID:1521");
  EXPECT_TRUE(Look("test_icon_item/indexText").empty()) << "a cell tells only its id";
  Shot("vibration_ios_test_dialog");
  Tap("=ID:1519");
  Tap("vibration_ios_test_dialog/okButton");
  Advance(0.4);
  EXPECT_EQ(answers->size(), 1u);
}

}  // namespace
}  // namespace velmora
