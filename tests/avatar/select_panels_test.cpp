// The option panels of the dress-up window and their cells.
#include <gmock/gmock.h>

#include "avatar/ui/avatar_select_panels.h"
#include "tests/support/interface_test.h"
#include "ui/framework/layers.h"

namespace velmora {
namespace {

class SelectPanels : public InterfaceTest {};

// A colour of the master tints its swatch only when it is a whole HTML code; a code short of its number sign or of
// digits tints nothing, where a looser reading would paint some colour.
TEST_F(SelectPanels, AColourChoiceIsTintedOnlyByAWholeHtmlCode) {
  const auto cell = UIManager::CreateContent<ColorToggleItem>(UIManager::DialogParent());
  cell->widget().SetTopLeft(110, 100);
  const Widget swatch = cell->widget().Find("colorSwatch");
  ASSERT_TRUE(swatch);
  constexpr Color kNone{0, 0, 0, 0};
  const auto byte = [](int value) { return static_cast<float>(value) / 255; };
  const struct {
    const char* code;
    Color color;
  } cases[] = {
      {"#DE1D61", {byte(0xDE), byte(0x1D), byte(0x61), 1}},
      {"#DE1D6180", {byte(0xDE), byte(0x1D), byte(0x61), byte(0x80)}},
      {"DE1D61", kNone},
      {"#D16", kNone},
      {"#DE1D6", kNone},
      {"#DE1D61F", kNone},
      {"#GE1D61", kNone},
      {"", kNone},
  };
  for (const auto& [code, color] : cases) {
    cell->SetColor(code);
    const Color shown = swatch.GetColor("color");
    EXPECT_NEAR(shown.r, color.r, 0.002) << code;
    EXPECT_NEAR(shown.g, color.g, 0.002) << code;
    EXPECT_NEAR(shown.b, color.b, 0.002) << code;
    EXPECT_NEAR(shown.a, color.a, 0.002) << code;
  }
}

}  // namespace
}  // namespace velmora
