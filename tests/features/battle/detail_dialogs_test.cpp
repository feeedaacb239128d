// The formation in detail, seed by seed, and the battles that drop a material.
#include "features/battle/battle_filtered_material_dialog.h"
#include "features/battle/battle_formation_detail_dialog.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "server/context/application_context.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A fixed time of completion for the tasks and the battles that count as done in these tests.
const DateTime kLongAgo{2024, 5, 10, 12, 0};

class DetailDialogs : public InterfaceTest {
 protected:
  DetailDialogs() {
    auto& data = ApplicationContext::UserData();
    data.user = UserInfo{.id = 1};
    data.userDetail = UserDetailInfo{.userId = 1, .name = "Mio", .gender = GenderType::Female};
    data.userCurrency = UserCurrencyInfo{};
    for (const TaskMB& task : GetMasterOf<TaskMB>()) {
      // Every task of this area is entered as completed, while tasks of other areas have no entry
      // at all.
      if (task.targetAreaId == 1005) data.userTaskList.push_back({.taskId = task.id, .completeTime = kLongAgo});
    }
  }

  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Sighting& name : Look("battle_stage_scroll_item/itemName")) names.push_back(name.text);
    return names;
  }
};

TEST_F(DetailDialogs, TheVariationSaysHowFarTheSkillsMovedAValue) {
  struct Case {
    int before, after;
    const char* text;
  };
  // The variation is after minus before, always with a sign: 9 - 5 gives +4 and 2 - 9 gives −7,
  // written with a true minus sign and not a hyphen. No change is ±0, not a bare 0.
  for (const Case& test : {Case{5, 9, "+4"}, Case{7, 7, "±0"}, Case{9, 2, "−7"}})
    EXPECT_EQ(GetVariationText(test.before, test.after), test.text);
}

TEST_F(DetailDialogs, AnEmptyFormationShowsNothingRaised) {
  const auto answers =
      Record(BattleFormationDetailDialogFactory::Create({.seedIdList = {10130001, 10130002}, .isMine = true}));
  Advance(1);
  EXPECT_EQ(TextOf("totalPowerText"), "0");
  // With no objes there is nothing to raise a value, so all four status rows show the even mark
  // and the list of skills has no row.
  EXPECT_EQ(Look("[BATTLE_STATUS_VARIATION_EVEN]").size(), 4);
  EXPECT_FALSE(Sees("battle_skill_scroll_item"));
  Tap("closeButton");
  Advance(0.5);
  EXPECT_EQ(answers->size(), 1);
}

TEST_F(DetailDialogs, AFormationShowsItsSkillsAndFollowsTheChosenSeed) {
  // Two objes are enough to fill the skill list, and the check below expects one skill level for
  // each of them.
  const std::vector<ObjeSetMI> mine = {{.objeId = 300001, .level = 5, .rank = 1, .grade = 2, .build = 1},
                                       {.objeId = 300002, .level = 5, .rank = 1, .grade = 2, .build = 1}};
  Record(BattleFormationDetailDialogFactory::Create(
      {.objeSetList = mine, .seedIdList = {10130001, 10130002}, .isMine = true}));
  Advance(1);
  Shot("battle_formation_detail");
  EXPECT_THAT(ClippedTexts(), IsEmpty());
  const std::vector<Sighting> rows = Look("battle_skill_scroll_item");
  for (const Sighting& level : Look("battle_skill_scroll_item/skillLevelText")) {
    // The level texts carry no link to their rows, so each is tested against every row and has to
    // fit sideways within at least one. Only x is compared: this catches a text that runs out at
    // the side, not one that sits at the wrong height.
    EXPECT_TRUE(std::ranges::any_of(rows, [&](const Sighting& row) {
      return level.rect.x >= row.rect.x && level.rect.x + level.rect.width <= row.rect.x + row.rect.width;
    })) << "the skill level lies inside its row";
  }
  EXPECT_NE(TextOf("totalPowerText"), "0");
  EXPECT_EQ(Look("battle_skill_scroll_item/skillLevelText").size(), 2);
  // Kept as a copy before the tap, since the header is only required to change with the seed and
  // not to read any given text.
  const std::string header = TextOf("statusHeaderText");
  Tap("&IconImage/Seed/10130002");
  EXPECT_NE(TextOf("statusHeaderText"), header);
  // Choosing a seed leaves its icon in the row and adds a second one above it, hence two sightings
  // of the same picture.
  EXPECT_EQ(Look("&IconImage/Seed/10130002").size(), 2) << "the chosen seed shows above the row";
}

TEST_F(DetailDialogs, AMaterialListsTheStagesThatDropItMarkedLockedOrCleared) {
  struct Case {
    int64_t materialId;
    std::vector<UserBattleInfo> battles;
    bool isLocked;
    bool isCleared;
  };
  // One win over stage 101 plays two parts: in the third case it opens the baker's stage without
  // marking it cleared, in the fourth it marks the apprentice's own stage as cleared.
  const UserBattleInfo beatenApprentice{
      .battleStageId = 101, .completeTime = kLongAgo, .totalClearNum = 1, .isFirstRewardItemReceived = true};
  const Case cases[] = {
      {1, {}, false, false},  // The apprentice needs nobody beaten first.
      {2, {}, true, false},   // The baker waits for the apprentice.
      {2, {beatenApprentice}, false, false},
      {1, {beatenApprentice}, false, true},
  };
  for (const Case& test : cases) {
    const auto answers = Record(
        BattleFilteredMaterialDialogFactory::Create({.materialId = test.materialId, .userBattleList = test.battles}));
    Advance(1);
    EXPECT_EQ(Names().size(), 1u) << test.materialId;
    EXPECT_EQ(Sees("battle_stage_scroll_item/lockImage"), test.isLocked) << test.materialId;
    EXPECT_EQ(Sees("battle_stage_scroll_item/clearedImage"), test.isCleared) << test.materialId;
    // Tapping a locked stage opens a notice instead of choosing it. The notice is closed with its
    // own button first, so that the later tap on the close button reaches the list.
    if (test.isLocked) {
      Shot("battle_filtered_material_locked");
      Tap("battle_stage_scroll_item/button");
      EXPECT_TRUE(Sees("~Baker is not open yet"));
      Tap("[NO]");
      EXPECT_THAT(*answers, IsEmpty()) << "refused, the list stays";
    }
    Tap("closeButton");
    Advance(0.5);
    ASSERT_EQ(answers->size(), 1);
    // An answer with stage id 0 means that the list was closed without a stage being chosen.
    EXPECT_EQ(answers->front().battleStageId, 0);
  }
  // No stage drops this material, and the dialog then explains itself in a text where the rows
  // would be.
  Record(BattleFilteredMaterialDialogFactory::Create({.materialId = 987654}));
  Advance(1);
  EXPECT_TRUE(Sees("[NO_BATTLE_STAGE_DESCRIPTION]"));
}

}  // namespace
}  // namespace velmora
