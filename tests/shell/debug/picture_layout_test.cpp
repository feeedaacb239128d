/*
 * Opens the sprite test dialog and taps two of its buttons in turn, checking after each tap which
 * sample pictures are on the screen; the picture dialog from the first tap is closed before the
 * second.
 */
#include "shell/debug/tools/common_sprite_test_dialog.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

class PictureLayoutTest : public InterfaceTest {};

TEST_F(PictureLayoutTest, EachButtonOpensThePictureDialogWithItsPlacesFilled) {
  CommonSpriteTestDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  EXPECT_EQ(TextOf("getText"), "CommonSpriteテスト");
  Shot("picture_layout_test");
  Tap("=0");
  EXPECT_TRUE(Sees("~８組み合わせのテスト"));
  EXPECT_EQ(Look("&Image/System/Test/sample1").size(), 3u);
  Shot("picture_layout_three");
  Tap("common_sprite_dialog/okButton");
  Tap("=8");
  EXPECT_TRUE(Sees("&Image/System/Test/sample2"));
  EXPECT_TRUE(Sees("&Image/System/Test/sample3"));
}

}  // namespace
}  // namespace velmora
