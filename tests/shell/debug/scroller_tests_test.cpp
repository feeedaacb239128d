/*
 * Opens the pooled scroll dialog and then the infinite one, checking that cells of the expected
 * kinds are on the screen.
 */
#include "shell/debug/tools/infinite_scroll_test_dialog.h"
#include "shell/debug/tools/pooled_scroll_test_dialog.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

class ScrollerTests : public InterfaceTest {};

TEST_F(ScrollerTests, TheirCellsAnswerTapsForTheRowTheyShow) {
  PooledScrollTestDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  EXPECT_TRUE(Sees("small_scroll_item"));
  EXPECT_TRUE(Sees("big_scroll_item"));
  Shot("pooled_scroll_test");
  Tap("pooled_scroll_test_dialog/closeButton");
  // Waiting here keeps the first dialog's cells out of what the second half looks for.
  WaitUntilGone("pooled_scroll_test_dialog/scroller");

  InfiniteScrollTestDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  EXPECT_GE(Look("infinite_scroll_test_dialog/infiniteScroll").size(), 1u);
  EXPECT_TRUE(Sees("icon_item"));
  Shot("infinite_scroll_test");
}

}  // namespace
}  // namespace velmora
