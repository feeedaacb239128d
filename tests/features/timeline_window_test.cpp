// Where the timeline window's lists stand when they are listed anew and when the footer's button asks for the top.
#include "features/chat/timeline_window.h"

#include <gtest/gtest.h>

#include "platform/scene/scene_object.h"
#include "platform/ui/controls.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"
#include "tests/support/profiles.h"

namespace velmora {
namespace {

class TimelineWindowView : public InterfaceTest {
 protected:
  TimelineWindowView() {
    // There is no server: the window's own requests fail, and its lists are the local slots.
    AllowError("Not an HTTPS address");
    ApplicationContext::UserData() = ProfileOf(7, "Mio");
    TimelineUIFactory::Create({}).Subscribe();
    Advance(1);
    window = Widget(SceneObject::FindByName("timeline_window"));
    // Rows far apart, so that the open slots alone run past the viewport.
    window.Find("messageList").Set("linePadding", 1500);
    ShowTab("[TIMELINE_TAB_TIMELINE]");
    ShowTab("[TIMELINE_TAB_MESSAGE]");
    Advance(1);
  }

  void ShowTab(const char* key) {
    Tap("=" + Text(key));
    Advance(0.2);
  }

  float Scrolled() const { return ScrollView(window.Find("messageList")).Scrolled().y; }
  void ScrollDown() const { ScrollView(window.Find("messageList")).ScrollTo({0, 3000}); }

  Widget window;
};

// Listed anew, the list stands at its first row at once; the footer's button takes it there with a glide.
TEST_F(TimelineWindowView, TheListStartsAtItsFirstRowAndTheFooterGlidesBackThere) {
  ASSERT_GT(ScrollView(window.Find("messageList")).ScrollRange().y, 3000);
  ScrollDown();
  Advance(0.1);
  ASSERT_FLOAT_EQ(Scrolled(), 3000);
  ShowTab("[TIMELINE_TAB_TIMELINE]");
  ShowTab("[TIMELINE_TAB_MESSAGE]");
  EXPECT_FLOAT_EQ(Scrolled(), 0) << "a new listing starts at the first row";

  ScrollDown();
  Advance(0.1);
  Widget footer = window.Find("footerDummyButton");
  footer.Set("width", 200);
  footer.Set("height", 200);
  Advance(0.1);
  Do("tap", {{"target", "timeline_window/footerDummyButton"}, {"settle", 0.15}});
  EXPECT_GT(Scrolled(), 0) << "the list glides rather than jumps";
  EXPECT_LT(Scrolled(), 3000);
  Advance(0.5);
  EXPECT_FLOAT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace velmora
