// The shared rows and icons of avatar equipment, and the coax rows built on them.
#include <gmock/gmock.h>

#include "avatar/ui/avatar_equipment_cells.h"
#include "master/master_record.h"
#include "records/endpoints/gacha.h"
#include "tests/support/interface_test.h"
#include "ui/framework/layers.h"

namespace velmora {
namespace {

class EquipmentCells : public InterfaceTest {
 protected:
  static const AvatarEquipmentMB& Row(int64_t id) { return GetMasterOf<AvatarEquipmentMB>().Require(id); }

  // Puts a cell at a fixed distance from the left and the given distance from the top. Cells of
  // one type share their view name, so the height is what tells them apart in a search.
  template <class Cell>
  std::shared_ptr<Cell> Place(float down) {
    const auto cell = UIManager::CreateContent<Cell>(UIManager::DialogParent());
    cell->widget().SetTopLeft(110, down);
    return cell;
  }

  // How many of a cell's stars are lit.
  int LitStars(const std::string& view) {
    // Unlit stars are found under the same name, so the picture decides which ones count.
    int lit = 0;
    for (const Sighting& star : Look(view + "/gradeImage")) lit += star.picture == "Icon/star";
    return lit;
  }
};

// The setters are called in one go and the cell is examined afterwards, so the expectations
// describe the final state: brand 2 has to be there although brand 99 was set after it.
TEST_F(EquipmentCells, RowsAndIconsShowKindBrandStarsAndOwnership) {
  const auto row = Place<AvatarEquipmentDetailScrollItem>(100);
  const AvatarEquipmentMB& cardigan = Row(2007);
  row->SetHeaderIcon(cardigan.type);
  row->SetBrandImage(cardigan.brandId);
  row->SetGrade(3);
  row->SetName(cardigan.name());
  row->iconItem().SetIconImage(IconItemType::AvatarEquipment, cardigan.id);
  row->ShowPossessStatusPanel(true);
  row->SetPossesStatus(false);
  // A brand without a picture leaves the one shown.
  row->SetBrandImage(99);
  Advance(0.1);
  EXPECT_EQ(LitStars("avatar_equipment_detail_scroll_item"), 3);
  EXPECT_TRUE(Sees("avatar_equipment_detail_scroll_item/&IconImage/Brand/2"));
  EXPECT_TRUE(Sees("avatar_equipment_detail_scroll_item/&Icon/avatar_type_2"));
  EXPECT_TRUE(Sees("[DO_NOT_POSSESS]"));

  // What every new user is given shows no stars, whatever its grade.
  const auto given = Place<AvatarPartsIconItem>(340);
  given->SetGradeImage(Row(2001));
  const auto owned = Place<AvatarPartsIconItem>(540);
  owned->SetGradeImage(Row(2013));
  Advance(0.1);
  // Two cells were placed but one panel may be seen. Its centre lies below 540, where the second
  // cell begins, so it belongs to item 2013 and not to the given item 2001.
  const std::vector<Sighting> panels = Look("avatar_parts_icon_item/gradeImagePanel");
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_GT(panels.front().rect.Center().y, 540);
  Shot("avatar_equipment_cells");
}

TEST_F(EquipmentCells, CoaxRowsTellThePeriodTheCountsAndOneCallPerTapToTheLastAction) {
  const auto box = Place<CoaxBoxAvatarEquipmentScrollItem>(100);
  GachaBoxInfo gacha;
  // With a start and no end, the offer counts as one that stays. Once the end is set below, that
  // text has to go.
  gacha.openingCondition.startDate = DateTime(2026, 5, 1);
  box->SetPeriodText(false, gacha);
  EXPECT_TRUE(Sees("[ALWAYS_HOLD]"));
  gacha.openingCondition.endDate = DateTime(2026, 5, 31, 23, 59);
  box->SetPeriodText(true, gacha);
  EXPECT_FALSE(Sees("[ALWAYS_HOLD]"));

  box->ShowButton(true);
  box->SetPossessHeadingText(true);
  // The first argument chooses between the wording for presenting and the one for changing
  // clothes, and with the second set the panel that greys the button out is seen.
  box->SetActionButton(true, true);
  EXPECT_TRUE(Sees("[PRESENTABLE_NUM]"));
  EXPECT_TRUE(Sees("[PRESENT]"));
  EXPECT_TRUE(Sees("coax_box_avatar_equipment_scroll_item/actionButtonGrayOutPanel"));
  box->SetActionButton(false, false);
  EXPECT_TRUE(Sees("[CHANGE_CLOTHES]"));

  std::vector<int> calls;
  // Setting an action replaces the earlier one. If the actions were added up instead, the tap
  // would record 1 and then 2.
  box->SetOnClickDeleteButton([&] { calls.push_back(1); });
  box->SetOnClickDeleteButton([&] { calls.push_back(2); });
  Tap("coax_box_avatar_equipment_scroll_item/deleteButton");
  EXPECT_THAT(calls, testing::ElementsAre(2));
  Shot("coax_box_row");
}

}  // namespace
}  // namespace velmora
