/*
 * Opens the obje status dialog through its factory in both forms, from a master id alone and from
 * a user's record with its skills, and compares the displayed texts with figures that are
 * calculated or written out here. These tests create the dialog, let half a second pass, then find
 * elements by name or by text; a tap on a skill leads on to the skill detail dialog. The last test
 * opens no dialog and runs SkillEffectValueText over a table of cases.
 */
#include "features/obje/obje_status_dialog.h"

#include "base/format.h"
#include "features/obje/skill_detail_dialog.h"
#include "master/constants/obje.h"
#include "master/master_record.h"
#include "rules/obje_nature.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

constexpr int64_t kFrog = 300002;

class ObjeStatus : public InterfaceTest {};

TEST_F(ObjeStatus, TheCatalogueShowsTheObjeAtItsBest) {
  ObjeStatusDialogFactory::Create({.objeId = kFrog}).Subscribe();
  Advance(0.5);
  const ObjeMB& frog = GetMasterOf<ObjeMB>().Require(kFrog);
  const NatureSetMI best = ObjeUtil::CalculateNatureSet(frog, ConstObje::MaxLevel(), frog.initialGrade,
                                                        ConstObje::MaxRank(), ConstObje::MaxBuild());
  EXPECT_EQ(TextOf("totalText"), Format("{0:#,0}", best.Sum()));
  EXPECT_EQ(TextOf("obje_status_dialog/levelText"), std::to_string(ConstObje::MaxLevel()));
  EXPECT_TRUE(Sees("~" + Text("[OBJE_STATUS_CONFIRM_CONTENT]", ConstObje::MaxLevel(), ConstObje::MaxRank(),
                              frog.initialGrade, ConstObje::MaxBuildName())));
  // Two emptiness flags are compared, so the check holds for either kind of master row: the button
  // must be found exactly when there are rewards to list.
  EXPECT_EQ(Look("obje_status_dialog/gradeUpRewardButton").empty(), frog.gradeUpRewardItemList.empty());
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
  Shot("obje_status_catalogue");
}

TEST_F(ObjeStatus, AnOwnedObjeShowsItsOwnFiguresAndSkillLevels) {
  UserObjeInfo frog;
  frog.id = 4;
  frog.objeId = kFrog;
  frog.level = 12;
  frog.rank = 2;
  frog.grade = 0;
  frog.build = 2;
  // The dialog is expected to show these as stored: 1200 + 30 + 4 + 5 = 1239, which totalText
  // writes as 1,239.
  frog.natureSet = {.big = 1200, .fresh = 30, .luck = 4, .harvest = 5};
  const int64_t firstSkill = GetMasterOf<ObjeMB>().Require(kFrog).skillList.at(0).skillId;
  ObjeStatusDialogFactory::Create(
      {.userObje = frog, .userObjeSkillList = {{.userObjeId = 4, .skillId = firstSkill, .level = 6}}})
      .Subscribe();
  Advance(0.5);
  EXPECT_EQ(TextOf("obje_status_dialog/levelText"), "12");
  EXPECT_EQ(TextOf("bigText"), "1,200");
  EXPECT_EQ(TextOf("totalText"), "1,239");
  EXPECT_FALSE(Sees("confirmText"));
  // The second skill has no record: the lowest level.
  EXPECT_TRUE(Sees("=6") && Sees("=1"));
  Shot("obje_status_own");

  Tap("=6");
  EXPECT_TRUE(Sees("skill_detail_dialog/skillNameText"));
  EXPECT_EQ(TextOf("skill_detail_dialog/levelText"), "Lv.6");
}

// The amount shown is the one the strengths take: the first value, and a step for each level above the first.
TEST_F(ObjeStatus, SkillValuesAreSignedWholeNumbersOfWhatTheStrengthsTake) {
  // Worked through: 0.1 + 0.01 * (5 - 1) = 0.14 gives +14%, and 2 + 1.5 * (3 - 1) = 5 gives +5.
  // Zero takes no sign, and 0.001 is a tenth of a percent, which becomes 0% and so takes none
  // either.
  const struct {
    SubsetSkillCalculateType type;
    float initial, add;
    int64_t level;
    const char* text;
  } cases[] = {{SubsetSkillCalculateType::Multiple, 0.1f, 0.01f, 5, "+14%"},
               {SubsetSkillCalculateType::Multiple, 0.1f, 0.05f, 3, "+20%"},
               {SubsetSkillCalculateType::Multiple, -0.2f, 0, 1, "-20%"},
               {SubsetSkillCalculateType::Add, 0, 0, 3, "0"},
               {SubsetSkillCalculateType::Add, 3, 2, 1, "+3"},
               {SubsetSkillCalculateType::Add, 2, 1.5f, 3, "+5"},
               {SubsetSkillCalculateType::Multiple, 0.001f, 0, 1, "0%"}};
  for (const auto& [type, initial, add, level, text] : cases) {
    const SkillSubsetMI subset{.calculationType = type, .initialValue = initial, .addValue = add};
    EXPECT_EQ(SkillEffectValueText(subset, level), text);
  }
}

}  // namespace
}  // namespace velmora
