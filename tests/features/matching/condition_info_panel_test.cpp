// The two-column condition row: how high a growth or a generation pattern makes it.
#include <gmock/gmock.h>

#include "tests/support/interface_test.h"
#include "ui/cells/condition_info_panel.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

class ConditionInfoPanelRows : public InterfaceTest {
 protected:
  std::shared_ptr<ConditionInfoPanel> Place() {
    const auto panel = UIManager::CreateContent<ConditionInfoPanel>(UIManager::DialogParent());
    panel->widget().SetTopLeft(110, 300);
    return panel;
  }
};

// A growth pattern is its seed's line and one line a condition: 42 a line and 12 more from two lines on.
TEST_F(ConditionInfoPanelRows, AGrowthPatternIs42ALineAnd12MoreFromTwoLines) {
  const ConditionToEvolutionMI gp{.type = ConditionToEvolutionType::Gp, .value1 = 100};
  const struct {
    size_t conditions;
    float box, row;
  } cases[] = {{0, 42, 50}, {1, 96, 100}, {2, 138, 142}, {3, 180, 184}};
  for (const auto& [conditions, box, row] : cases) {
    const auto panel = Place();
    panel->SetConditionToEvolution(SeedMB{}, {.conditionToEvolutionList = std::vector(conditions, gp)}, 1);
    EXPECT_FLOAT_EQ(panel->RightTextBoxHeight(), box) << conditions;
    EXPECT_FLOAT_EQ(panel->RowHeight(), row) << conditions;
    panel->widget().Destroy();
  }
}

// A generation pattern is 54 a line less 12; its row 8 more for one line and 4 for more.
TEST_F(ConditionInfoPanelRows, AGenerationPatternIs54ALineLess12) {
  const auto mine = [](int64_t value, bool isBuddyOnly, bool isCoupleOnly) {
    return MineMB{.objeConditionToGenerate = {.type = MaterialObjeConditionToGenerateType::Level, .value = value},
                  .isBuddyOnly = isBuddyOnly,
                  .isCoupleOnly = isCoupleOnly};
  };
  const struct {
    MineMB mine;
    float box, row;
  } cases[] = {{mine(1, false, false), 42, 50}, {mine(3, false, true), 150, 154}, {mine(1, true, true), 96, 100}};
  for (const auto& [row, box, height] : cases) {
    const auto panel = Place();
    panel->SetGenerateToCondition("Stone", row, 1);
    EXPECT_FLOAT_EQ(panel->RightTextBoxHeight(), box) << row.objeConditionToGenerate.value;
    EXPECT_FLOAT_EQ(panel->RowHeight(), height) << row.objeConditionToGenerate.value;
    panel->widget().Destroy();
  }
}

// Sized for a text that may wrap or for a free answer, the columns and the text box take the sizes given.
TEST_F(ConditionInfoPanelRows, TheColumnsAndTheTextBoxTakeTheSizesGiven) {
  const struct {
    const char* text;
    bool isFreeInput;
    Vec2 left, right, box;
    float row;
  } cases[] = {
      {"short", false, {330, 50}, {400, 42}, {400, 42}, 50},
      {"a\nb\nc\nlonger than ten", false, {330, 50}, {400, 42}, {400, 168}, 172},
      {"", true, {300, 50}, {450, 42}, {450, 210}, 214},
  };
  for (const auto& c : cases) {
    const auto panel = Place();
    if (c.isFreeInput) {
      panel->ExpandRightPanelFreeInputSize(c.left.x, c.right.x);
    } else {
      panel->AdjustRightPanelSizeAndNewLine(c.left.x, c.right.x, 10, c.text);
    }
    Advance(0.1);
    for (const auto& [name, size] : {std::pair{"leftTextPanel", c.left}, std::pair{"rightContentPanel", c.right},
                                     std::pair{"rightTextPanel", c.box}}) {
      const Widget part(SceneObject::FindByName(name));
      EXPECT_FLOAT_EQ(part.Size().x, size.x) << name << " " << c.text;
      EXPECT_FLOAT_EQ(part.Size().y, size.y) << name << " " << c.text;
    }
    EXPECT_FLOAT_EQ(panel->RowHeight(), c.row) << c.text;
    panel->widget().Destroy();
    Advance(0.1);
  }
}

// Until a user sets the spaces, the right text stands where the panel's initial spaces put it.
TEST_F(ConditionInfoPanelRows, TheRightTextStartsAtTheInitialSpaces) {
  const auto panel = Place();
  panel->AdjustRightPanelSizeAndNewLine(330, 400, 10, "a\nb\nc\nlonger than ten");
  Advance(0.1);
  const Widget box(SceneObject::FindByName("rightTextPanel"));
  const Widget text(SceneObject::FindByName("rightText"));
  EXPECT_FLOAT_EQ(text.GetFloat("x"), ConditionInfoPanel::RIGHT_TEXT_INITIALIZE_SPACE_LEFT);
  EXPECT_FLOAT_EQ(text.GetFloat("y"), ConditionInfoPanel::RIGHT_TEXT_INITIALIZE_SPACE_TOP);
  EXPECT_FLOAT_EQ(text.Size().x, box.Size().x - ConditionInfoPanel::RIGHT_TEXT_INITIALIZE_SPACE_LEFT -
                                     ConditionInfoPanel::RIGHT_TEXT_INITIALIZE_SPACE_RIGHT);
  EXPECT_FLOAT_EQ(text.Size().y, box.Size().y - ConditionInfoPanel::RIGHT_TEXT_INITIALIZE_SPACE_TOP -
                                     ConditionInfoPanel::RIGHT_TEXT_INITIALIZE_SPACE_BOTTOM);
}

// The right text stands inset from its box by the four spaces given, and by nothing more.
TEST_F(ConditionInfoPanelRows, TheRightTextIsInsetFromItsBoxByTheSpacesGiven) {
  const struct {
    float left, right, top, bottom;
  } cases[] = {{0, 0, 0, 0}, {48, 0, -5, 2}, {10, 20, 3, 4}};
  const auto panel = Place();
  panel->AdjustRightPanelSizeAndNewLine(330, 400, 10, "a\nb\nc\nlonger than ten");
  Advance(0.1);
  const Widget box(SceneObject::FindByName("rightTextPanel"));
  const Widget text(SceneObject::FindByName("rightText"));
  for (const auto& [left, right, top, bottom] : cases) {
    panel->AdjustRightTextSpace(left, right, top, bottom);
    Advance(0.1);
    EXPECT_FLOAT_EQ(text.GetFloat("x"), left) << left;
    EXPECT_FLOAT_EQ(text.GetFloat("y"), top) << top;
    EXPECT_FLOAT_EQ(text.Size().x, box.Size().x - left - right) << right;
    EXPECT_FLOAT_EQ(text.Size().y, box.Size().y - top - bottom) << bottom;
  }
}

}  // namespace
}  // namespace velmora
