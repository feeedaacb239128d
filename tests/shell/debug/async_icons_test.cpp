#include "shell/debug/tools/async_test_dialog.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

class AsyncIcons : public InterfaceTest {};

TEST_F(AsyncIcons, TheRoutineAddsAnIconAFrameUntilStoppedAndClearEmptiesThePanel) {
  AsyncTestDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  Tap("startRoutineButton");
  Tap("stopButton");
  const size_t made = Look("test_icon_item/mainText").size();
  EXPECT_GT(made, 3u);
  Advance(0.5);
  EXPECT_EQ(Look("test_icon_item/mainText").size(), made);
  EXPECT_TRUE(Sees("=1"));
  Shot("async_icons");
  Tap("clearButton");
  EXPECT_FALSE(Sees("test_icon_item/mainText"));

  // A second start runs beside the first; stop reaches only the second, so icons keep coming.
  Tap("startRoutineButton");
  Advance(0.6);
  Tap("startRoutineButton");
  Advance(0.6);
  Tap("stopButton");
  Tap("clearButton");
  Advance(0.5);
  EXPECT_TRUE(Sees("test_icon_item/mainText"));

  Tap("startObservableButton");
  Advance(1);
  EXPECT_TRUE(Sees("test_icon_item/mainText"));
}

}  // namespace
}  // namespace velmora
