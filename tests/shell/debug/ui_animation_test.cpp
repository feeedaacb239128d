/*
 * Edits times in the animation settings dialog and checks when UIConfig takes them: at the return
 * key, not while typing. The values outlive the dialog, as opening it again shows.
 */
#include "shell/debug/tools/ui_animation_test_dialog.h"
#include "tests/support/interface_test.h"
#include "ui/framework/ui_config.h"

namespace velmora {
namespace {

class UiAnimationSettings : public InterfaceTest {};

TEST_F(UiAnimationSettings, TakeANumberWhenTheEditEndsAndKeepItAfterwards) {
  // Kept to show later that text which is no number leaves the setting as it was.
  const float scroll = UIConfig::scrollAnimationTime;
  UIAnimationTestDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  EXPECT_EQ(TextOf("dialogAnimationTimeInputField"), "0.1");
  EXPECT_EQ(TextOf("dialogOpneLocalScaleInputField"), "1");
  Shot("ui_animation_settings");

  Type("dialogAnimationTimeInputField", "0.5");
  EXPECT_FLOAT_EQ(UIConfig::dialogAnimationTime, 0.1f);
  PressKey("return");
  EXPECT_FLOAT_EQ(UIConfig::dialogAnimationTime, 0.5f);
  Type("scrollAnimationTimeInputField", "fast");
  PressKey("return");
  EXPECT_FLOAT_EQ(UIConfig::scrollAnimationTime, scroll);

  Tap("ui_animation_test_dialog/closeButton");
  // The field read at the end must belong to the new dialog, not to the one closing.
  WaitUntilGone("ui_animation_test_dialog/closeButton");
  UIAnimationTestDialogFactory::Create({}).Subscribe();
  Advance(0.8);
  EXPECT_EQ(TextOf("dialogAnimationTimeInputField"), "0.5");
}

}  // namespace
}  // namespace velmora
