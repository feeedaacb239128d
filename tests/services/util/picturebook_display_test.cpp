/*
 * Checks that an entry's state alone decides how it is shown: Locked hides the name and blackens
 * the icon, HalfLocked gives the name but keeps the icon grey and the grey-out on, and Opened
 * shows name and colours in full.
 */
#include "services/util/picturebook_display.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using PicturebookDisplay = InterfaceTest;

TEST_F(PicturebookDisplay, AnEntryNotYetMetShowsNeitherItsNameNorItsColours) {
  using enum OpenState;
  struct Case {
    OpenState state;
    std::string_view name;
    IconImageColor color;
    bool isGrayedOut;
  };
  for (const Case& c :
       {Case{Locked, "???", IconImageColor::Black, true}, Case{HalfLocked, "Tomato", IconImageColor::Gray, true},
        Case{Opened, "Tomato", IconImageColor::White, false}}) {
    EXPECT_EQ(PicturebookUtil::GetNameText("Tomato", c.state), c.name);
    EXPECT_EQ(PicturebookUtil::GetIconImageColor(c.state), c.color);
    EXPECT_EQ(PicturebookUtil::IsShowGrayOutImage(c.state), c.isGrayedOut);
  }
}

}  // namespace
}  // namespace velmora
