// What the rows of the timeline window show of the slot that they are given.
#include "features/chat/timeline_rows.h"

#include "tests/support/interface_test.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_script.h"

namespace velmora {
namespace {

using TimelineRowsView = InterfaceTest;

// A row that showed a pair's last line and is given next to a slot without one, such as the empty slot that a pair
// which ended leaves, shows no time: it kept the time of the line before.
TEST_F(TimelineRowsView, ARowGivenASlotWithoutALineShowsNoTime) {
  const auto row = UIManager::CreateContent<MessageScrollItem>(UIManager::WindowParent());
  row->SetDate(QenEnv::Now().AddMinutes(-31));
  Advance(0.1);
  ASSERT_FALSE(TextOf("message_scroll_item/dateText").empty());
  row->SetDate(QenEnv::Epoch());
  Advance(0.1);
  EXPECT_EQ(TextOf("message_scroll_item/dateText"), "") << "the row keeps the time of the slot it showed before";
  row->widget().Destroy();
}

}  // namespace
}  // namespace velmora
