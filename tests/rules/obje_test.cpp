#include <gmock/gmock.h>

#include "master/tables/material.h"
#include "master/tables/obje.h"
#include "master/tables/system.h"
#include "rules/obje_growth.h"
#include "rules/obje_nature.h"
#include "rules/obje_power.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using MasterRecord::SetMasterOf;

struct ObjeRules : testing::Test {
  ObjeRules() {
    UseShippedMaster();
    const ObjeMB well{.id = 1,
                      .category = ObjeCategoryType::Farm,
                      .initialNatureSet = {.big = 120, .fresh = 80, .taste = 9, .luck = 50, .harvest = 10},
                      .growthCoefficientNatureset = {.big = 0.1f, .fresh = 0.05f, .harvest = 0.02f},
                      .levelUpType = 1};
    SetMasterOf<ObjeMB>({well, {.id = 2, .initialNatureSet = {.big = 40}, .isSecret = true, .baseObjeId = 1}});
    SetMasterOf<MaterialMB>({{.id = 7, .addNatureSet = {.big = 5, .fresh = 3, .luck = 1}}});
    SetMasterOf<ObjeRankUpItemMB>({{.id = 1, .objeId = 1, .nextRank = 2, .materialList = {{7, 2}}},
                                   {.id = 2, .objeId = 1, .nextRank = 4, .materialList = {{7, 100}}}});
  }
};

TEST_F(ObjeRules, StrengthGrowsWithLevelGradeRankAndBuild) {
  struct Case {
    int level, grade, rank, build;
    NatureSetMI expected;
  };
  for (const Case& c : {
           Case{1, 1, 1, 1, {120, 80, 0, 50, 10}},
           // Size: 120 + 12 * 1.5 * 9 + 120 / 3.5.
           Case{10, 2, 1, 1, {316, 156, 0, 1250, 14}},
           // Size: 5 * 120 + 1.078 * (316 + 18 * 2 + 5 * 2).
           Case{10, 2, 3, 2, {990, 587, 0, 1599, 65}},
       }) {
    EXPECT_EQ(ObjeUtil::CalculateNatureSet(GetMasterOf<ObjeMB>().Require(1), c.level, c.grade, c.rank, c.build),
              c.expected)
        << "level " << c.level << ", rank " << c.rank;
  }
}

TEST_F(ObjeRules, SkillsMultiplyBeforeTheyAddAndOnlyWhereTheyApply) {
  using enum SubsetSkillCalculateType;
  const auto skill = [](int64_t id, AffectAreaType area, SubsetSkillCalculateType how, float initial, float added) {
    return SkillMB{.id = id,
                   .subsetList = {{.affectContent = AffectContentType::Battle,
                                   .affectArea = area,
                                   .calculationType = how,
                                   .initialValue = initial,
                                   .addValue = added}}};
  };
  SetMasterOf<SkillMB>({skill(1, AffectAreaType::Self, Add, 5, 2),
                        skill(2, AffectAreaType::Self, Multiple, 0.1f, 0.05f),
                        skill(3, AffectAreaType::Opponent, Add, -30, 0)});
  const ObjeUtil::SkillList skills = {{.userId = 1, .skillId = 1, .level = 3},
                                      {.userId = 1, .skillId = 2, .level = 3},
                                      {.userId = 1, .skillId = 3, .level = 1}};
  const auto raised = [&](int64_t userId, AffectContentType content) {
    return ObjeUtil::CalculateValue(userId, 100, skills, content, [](const SkillSubsetMI&) { return true; });
  };
  EXPECT_EQ(raised(1, AffectContentType::Battle), 129);
  EXPECT_EQ(raised(2, AffectContentType::Battle), 70);
  EXPECT_EQ(raised(1, AffectContentType::Farm), 100);
}

TEST_F(ObjeRules, TheCapCutsOnlyWhatExceedsTwiceTheWeakest) {
  const NatureSetMI capped = ObjeUtil::CalculateNatureCap({.big = 500, .fresh = 100, .taste = 200, .luck = 900});
  EXPECT_THAT(capped.big, testing::AllOf(testing::Ge(194), testing::Le(205)));
  EXPECT_EQ(capped, (NatureSetMI{capped.big, 100, 200, 900}));
}

TEST_F(ObjeRules, ASecretObjeCountsOnlyBesideItsBase) {
  const ObjeSetMI base{.objeId = 1, .level = 1, .rank = 1, .grade = 1, .build = 1};
  const ObjeSetMI secret{.objeId = 2, .level = 1, .rank = 1, .grade = 1, .build = 1};
  EXPECT_EQ(ObjeUtil::CalculateFormationTotalPower({base}, {}), 260);
  EXPECT_GE(ObjeUtil::CalculateFormationTotalPower({base}, {secret}), 300);
  EXPECT_EQ(ObjeUtil::CalculateFormationTotalPower({ObjeSetMI{}}, {secret}), 0);
}

TEST_F(ObjeRules, ALevelNeedsEnoughDropsAndAnOwnerWhoIsAhead) {
  SetMasterOf<ObjeLevelUpTableMB>({{.id = 1, .type = 1, .nextLevel = 6, .total = 100}});
  struct Case {
    int userLevel, objeLevel, drops;
    bool canLevelUp;
  };
  for (const Case c : {Case{6, 5, 5, true}, Case{6, 5, 4, false}, Case{5, 5, 5, false}, Case{50, 6, 5, false}}) {
    UserDataInfo user;
    user.userDetail.emplace().level = c.userLevel;
    UserPropertyInfo& drops = user.userPropertyList.emplace_back();
    drops.propertyId = PropertyType::DropGreenS;
    drops.num = c.drops;
    UserObjeInfo obje = ObjeUtil::CreateUserObje(ObjeSetMI{.objeId = 1, .level = c.objeLevel, .build = 1});
    obje.exp = 95;
    EXPECT_EQ(ObjeUtil::CanLevelUp(user, obje), c.canLevelUp) << c.userLevel << " " << c.objeLevel << " " << c.drops;
  }
}

}  // namespace
}  // namespace velmora
