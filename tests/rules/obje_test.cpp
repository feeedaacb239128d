/*
 * Checks the numbers behind an obje: its strength from level, grade, rank and build, the effect of
 * skills, the cap, its power, and the conditions for raising it or giving it away. The fixture
 * loads the shipped master and then replaces a few tables with small ones whose results can be
 * worked out by hand. Tests that need other rows replace those tables again. Those that depend on
 * constants also clear the cache of constants after setting them. Power builds on strength, so a
 * change to the strength formula shows in the power tests too.
 */
#include <gmock/gmock.h>

#include <optional>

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
    // The initial taste of 9 reaches no expected result: the strengths below all have 0 in that
    // place.
    const ObjeMB well{.id = 1,
                      .category = ObjeCategoryType::Farm,
                      .initialNatureSet = {.big = 120, .fresh = 80, .taste = 9, .luck = 50, .harvest = 10},
                      .growthCoefficientNatureset = {.big = 0.1f, .fresh = 0.05f, .harvest = 0.02f},
                      .levelUpType = 1};
    SetMasterOf<ObjeMB>({well, {.id = 2, .initialNatureSet = {.big = 40}, .isSecret = true, .baseObjeId = 1}});
    // What a single piece adds; the strength takes it times the number of pieces that the rank
    // steps have used.
    SetMasterOf<MaterialMB>({{.id = 7, .addNatureSet = {.big = 5, .fresh = 3, .luck = 1}}});
    // There is no row for rank 3, and the 100 pieces for rank 4 must not count for an obje of rank
    // 3 or lower.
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
           // Each gain is cut to a whole number before it is added. In the second case harvest is
           // 10 + trunc(2.7) + trunc(10 / 3.5) = 10 + 2 + 2 = 14, where cutting the sum would give
           // 15. Luck has no growth coefficient, so levels leave it alone, but one step of grade
           // adds 1200. In the third case it is 5 * 50 + trunc(1.078 * (1250 + 2)) = 1599.
           Case{1, 1, 1, 1, {120, 80, 0, 50, 10}},
           // Size: 120 + 12 * 1.5 * 9 + 120 / 3.5.
           Case{10, 2, 1, 1, {316, 156, 0, 1250, 14}},
           // Size: 5 * 120 + 1.078 * (316 + 18 * 2 + 5 * 2).
           Case{10, 2, 3, 2, {990, 587, 0, 1599, 65}},
           // Only the first step of rank is paid for. Size: 120 + 12 + 5 * 2; freshness: 80 + 4 + 3 * 2; harvest:
           // 10 + trunc(0.2).
           Case{1, 1, 2, 1, {142, 90, 0, 52, 10}},
           // Grade 7 and build 9 have the rates of 1, but still count 6 and 8 steps. Size: 5 * 120 * 8 + 120 +
           // trunc(120 / 3.5 * 6); luck: 5 * 50 * 8 + 50 + 6 * 1200.
           Case{1, 7, 1, 9, {5125, 3417, 0, 9250, 427}},
       }) {
    EXPECT_EQ(ObjeUtil::CalculateNatureSet(GetMasterOf<ObjeMB>().Require(1), c.level, c.grade, c.rank, c.build),
              c.expected)
        << "level " << c.level << ", rank " << c.rank;
  }

  // Materials count from rank 2 on, even those of a row for rank 1.
  SetMasterOf<ObjeRankUpItemMB>({{.id = 1, .objeId = 1, .nextRank = 1, .materialList = {{7, 50}}}});
  const ObjeMB& well = GetMasterOf<ObjeMB>().Require(1);
  EXPECT_EQ(ObjeUtil::CalculateNatureSet(well, 1, 1, 1, 1), (NatureSetMI{120, 80, 0, 50, 10}));
  // 50 pieces add 250, 150 and 50, and the step of rank adds 12 to size and 4 to freshness. Its
  // 0.2 of harvest is cut to nothing.
  EXPECT_EQ(ObjeUtil::CalculateNatureSet(well, 1, 1, 2, 1), (NatureSetMI{120 + 12 + 250, 80 + 4 + 150, 0, 100, 10}));
}

TEST_F(ObjeRules, SkillsMultiplyBeforeTheyAddAndOnlyWhereTheyApply) {
  using enum SubsetSkillCalculateType;
  // Builds a skill with a single effect. The added value counts once for each level above the
  // first.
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
  // All three skills belong to user 1. Which side one of them changes depends on its area, seen
  // from that owner.
  const ObjeUtil::SkillList skills = {{.userId = 1, .skillId = 1, .level = 3},
                                      {.userId = 1, .skillId = 2, .level = 3},
                                      {.userId = 1, .skillId = 3, .level = 1}};
  const auto raised = [&](int64_t userId, AffectContentType content) {
    // The predicate accepts every effect, so only the area and the content decide which ones
    // count.
    return ObjeUtil::CalculateValue(userId, 100, skills, content, [](const SkillSubsetMI&) { return true; });
  };
  // At level 3 the factor is 0.1 + 2 * 0.05 = 0.2 and the addend 5 + 2 * 2 = 9, so 100 * 1.2 + 9 =
  // 129. Adding first would give 130.8.
  EXPECT_EQ(raised(1, AffectContentType::Battle), 129);
  // User 2 is the opponent of the skills' owner, so the third skill alone applies: 100 - 30.
  EXPECT_EQ(raised(2, AffectContentType::Battle), 70);
  EXPECT_EQ(raised(1, AffectContentType::Farm), 100);
}

TEST_F(ObjeRules, TheCapCutsOnlyWhatExceedsTwiceTheWeakest) {
  // The weakest is freshness at 100, so the limit lies near 200. The harvest of 0 is not taken as
  // the weakest, and luck is not cut although it is 900. A taste of exactly 200 does not exceed
  // the limit.
  const NatureSetMI capped = ObjeUtil::CalculateNatureCap({.big = 500, .fresh = 100, .taste = 200, .luck = 900});
  EXPECT_THAT(capped.big, testing::AllOf(testing::Ge(194), testing::Le(205)));
  // The size is compared with itself, since its range was checked above. What this line checks is
  // that the other strengths are unchanged.
  EXPECT_EQ(capped, (NatureSetMI{capped.big, 100, 200, 900}));
}

TEST_F(ObjeRules, ASecretObjeCountsOnlyBesideItsBase) {
  const ObjeSetMI base{.objeId = 1, .level = 1, .rank = 1, .grade = 1, .build = 1};
  const ObjeSetMI secret{.objeId = 2, .level = 1, .rank = 1, .grade = 1, .build = 1};
  // 120 + 80 + 50 + 10. The secret adds its 40 in the next line, where only a lower bound is
  // checked because this test does not set the bonus coefficient.
  EXPECT_EQ(ObjeUtil::CalculateFormationTotalPower({base}, {}), 260);
  EXPECT_GE(ObjeUtil::CalculateFormationTotalPower({base}, {secret}), 300);
  // An empty slot is no base, so the secret beside it brings nothing.
  EXPECT_EQ(ObjeUtil::CalculateFormationTotalPower({ObjeSetMI{}}, {secret}), 0);
}

TEST_F(ObjeRules, PowerIsTheStrengthsWithTheSkillLevelsAndTheSecretBonus) {
  SetMasterOf<SkillMB>({{.id = 5}, {.id = 6}});
  // Skill 9 has no row in the skill table, so it must add nothing to the power.
  MasterRecord::SetMasterOf<ObjeMB>({{.id = 1,
                                      .initialNatureSet = {.big = 120, .fresh = 80, .luck = 50, .harvest = 10},
                                      .skillList = {{.skillId = 6}, {.skillId = 5}, {.skillId = 9}}},
                                     {.id = 2, .initialNatureSet = {.big = 40}, .isSecret = true, .baseObjeId = 1},
                                     {.id = 3, .initialNatureSet = {.big = 7}}});
  const auto use = [](const char* skillLevelPower, const char* secretCoefficient) {
    // Both constants are replaced together, and clearing the cache makes the next calculation read
    // them again.
    SetMasterOf<ConstMB>({{.id = 1, .name = "UserSkillLevelMultiplicationValue", .value = skillLevelPower},
                          {.id = 2, .name = "BattleSecretObjeBonusCoefficient", .value = secretCoefficient}});
    ConstManager::ClearCache();
  };
  const ObjeSetMI base{.objeId = 1, .level = 1, .rank = 1, .grade = 1, .build = 3};
  const ObjeSetMI secret{.objeId = 2, .level = 1, .rank = 1, .grade = 1, .build = 1};
  const ObjeSetMI plain{.objeId = 3, .level = 1, .rank = 1, .grade = 1, .build = 1};
  // At build 3: size 5 * 120 * 2 + 1.156 * 120 = 1338, freshness 800 + 92, luck 500 + 57, harvest 100 + 11.
  const int strength = 1338 + 892 + 557 + 111;
  struct Case {
    const char* skillLevelPower;
    const char* secretCoefficient;
    int alone, withSecret, formation;
  };
  for (const Case& c : {
           Case{"0", "1", strength, strength + 40, strength + 40 + 7},
           // The two skills with rows, each at the build's level 3, give 6 levels of 10; the secret has none.
           Case{"10", "1", strength + 60, strength + 60 + 40, strength + 60 + 40 + 7},
           // trunc(1.2 * (2898 + 40)) = trunc(3525.6).
           Case{"0", "1.2", strength, 3525, 3525 + 7},
       }) {
    use(c.skillLevelPower, c.secretCoefficient);
    // Without a secret the coefficient does not apply: at 1.2 the base alone still has 2898.
    EXPECT_EQ(ObjeUtil::CalculateTotalPower(base), c.alone) << c.skillLevelPower << " " << c.secretCoefficient;
    EXPECT_EQ(ObjeUtil::CalculateTotalPower(base, secret), c.withSecret);
    // A secret finds its base by the base's id and not by its place in the list: here it stands
    // second and its base first. The plain obje among the secrets adds nothing, and the 7 of the
    // one among the bases are not multiplied.
    EXPECT_EQ(ObjeUtil::CalculateFormationTotalPower({base, plain}, {plain, secret}), c.formation);
  }
}

// The battle's windows and the server's battle both count a formation by this: a base of 100 with its secret of 50
// brings 180 at a bonus of 1.2, not 100 and 50 times the bonus.
TEST_F(ObjeRules, ABattleCountsAnObjeAndItsSecretTogetherTimesTheBonus) {
  SetMasterOf<ObjeMB>({{.id = 1}, {.id = 2, .isSecret = true, .baseObjeId = 1}, {.id = 3}});
  SetMasterOf<ConstMB>({{.id = 1, .name = "BattleSecretObjeBonusCoefficient", .value = "1.2"}});
  ConstManager::ClearCache();
  // Sets the strengths directly on the record, so the result does not depend on level, grade, rank
  // or build.
  const auto obje = [](int64_t objeId, NatureSetMI natureSet) {
    UserObjeInfo made;
    made.objeId = objeId;
    made.natureSet = natureSet;
    return made;
  };
  const UserObjeInfo base = obje(1, {.big = 100, .fresh = 10});
  const UserObjeInfo secret = obje(2, {.big = 50, .fresh = 1});
  const UserObjeInfo plain = obje(3, {.big = 7});
  // The sum is multiplied first and then cut: freshness is trunc(1.2 * (10 + 1)) = trunc(13.2) =
  // 13.
  EXPECT_EQ(ObjeUtil::CalculateBattleNatureSet(base.natureSet, &secret.natureSet),
            (NatureSetMI{.big = 180, .fresh = 13}));
  // The bonus stays with the pair: 180 + 7 = 187, where multiplying the whole formation would give
  // 188.
  EXPECT_EQ(ObjeUtil::CalculateFormationNatureSet({base, plain}, {secret}), (NatureSetMI{.big = 187, .fresh = 13}));
  EXPECT_EQ(ObjeUtil::CalculateFormationNatureSet({plain}, {secret}), (NatureSetMI{.big = 7})) << "no base beside it";
  // A base without its secret keeps its strengths as they are, with no bonus.
  EXPECT_EQ(ObjeUtil::CalculateFormationNatureSet({base}, {}), base.natureSet);
}

TEST_F(ObjeRules, ALevelNeedsEnoughDropsAndAnOwnerWhoIsAhead) {
  // The only step in the table leads to level 6, so an obje that is already at level 6 cannot
  // rise, even with an owner of level 50.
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
    // 5 short of the total of 100, so five drops are just enough and four are not. The owner's
    // level must be above the obje's, as equal levels are refused.
    obje.exp = 95;
    EXPECT_EQ(ObjeUtil::CanLevelUp(user, obje), c.canLevelUp) << c.userLevel << " " << c.objeLevel << " " << c.drops;
  }
}

TEST_F(ObjeRules, ARankOrGradeIsNotPaidWithWhatWasNeverHeld) {
  // Material 8 is asked for with a count of 0, and the grade costs 0 of both its properties. Even
  // so the user must have a record of each, so a missing record is not the same as a count of 0.
  SetMasterOf<ObjeRankUpItemMB>({{.id = 1, .objeId = 1, .nextRank = 2, .materialList = {{7, 2}, {8, 0}}}});
  SetMasterOf<ObjeGradeUpTableMB>({{.id = 1, .nextGrade = 2, .num = 0, .cost = 0}});
  struct Case {
    bool holdsMaterial8, holdsRainbow, holdsCoin;
    // The two conditions do not mix: a step of rank does not look at coins or rainbows, and a step
    // of grade does not look at material 8.
    bool canRankUp, canGradeUp;
  };
  for (const Case c : {Case{true, true, true, true, true}, Case{false, true, true, false, true},
                       Case{true, false, true, true, false}, Case{true, true, false, true, false}}) {
    UserDataInfo user;
    // Adds a record without setting its count, since having the record is what matters here.
    const auto hold = [&](PropertyType property) {
      UserPropertyInfo& held = user.userPropertyList.emplace_back();
      held.propertyId = property;
    };
    if (c.holdsCoin) hold(PropertyType::Coin);
    if (c.holdsRainbow) hold(PropertyType::Rainbow);
    UserMaterialInfo& material7 = user.userMaterialList.emplace_back();
    material7.materialId = 7;
    // Set before the next row is added, because growing the list may move its elements and leave
    // this reference dangling.
    material7.num = 2;
    if (c.holdsMaterial8) user.userMaterialList.emplace_back().materialId = 8;
    const UserObjeInfo obje = ObjeUtil::CreateUserObje(ObjeSetMI{.objeId = 1, .level = 1, .rank = 1, .grade = 1});
    EXPECT_EQ(ObjeUtil::CanRankUp(user, obje), c.canRankUp) << c.holdsMaterial8 << c.holdsRainbow << c.holdsCoin;
    EXPECT_EQ(ObjeUtil::CanGradeUp(user, obje), c.canGradeUp) << c.holdsMaterial8 << c.holdsRainbow << c.holdsCoin;
  }
}

// Anywhere but in the user's own garden: also in one that the user data does not hold, or that has lost its partner.
TEST_F(ObjeRules, APresentIsGivenOutsideTheOwnGardenOnlyWithCoinsForIt) {
  // One present is free and one costs 50, which separates the need for a coin record from the need
  // for enough coins.
  SetMasterOf<ObjeMB>({{.id = 1, .isPermittedPresent = true, .presentCost = 0},
                       {.id = 3, .isPermittedPresent = true, .presentCost = 50}});
  struct Case {
    int64_t objeId;
    std::optional<int> coins;  // none: no coin record at all
    int64_t shownGardenId;
    bool canPresent;
  };
  constexpr int64_t kOwn = 10, kShared = 11, kPartnerLeft = 12, kNotHeld = 13;
  // The free present still needs a coin record, if only one with a count of 0. For the other, 50
  // coins are just enough and 49 are not. In the user's own garden the same 50 do not help.
  for (const Case c : {Case{1, 0, kShared, true}, Case{1, std::nullopt, kShared, false}, Case{3, 50, kShared, true},
                       Case{3, 49, kShared, false}, Case{3, 50, kOwn, false}, Case{1, 0, kPartnerLeft, true},
                       Case{1, 0, kNotHeld, true}}) {
    UserDataInfo user;
    // The first and last gardens both lack a partner, so the own garden has to be recognised by
    // its id and not by the missing partner.
    user.userGardenList = {{.id = kOwn}, {.id = kShared, .shareUserId = 7}, {.id = kPartnerLeft}};
    if (c.coins) {
      UserPropertyInfo& coins = user.userPropertyList.emplace_back();
      coins.propertyId = PropertyType::Coin;
      coins.num = *c.coins;
    }
    UserObjeInfo obje;
    obje.objeId = c.objeId;
    // Two are held in each case, so the number held does not explain any of the differing results.
    obje.num = 2;
    EXPECT_EQ(ObjeUtil::CanPresent(user, obje, c.shownGardenId, kOwn), c.canPresent)
        << c.objeId << " " << c.coins.value_or(-1) << " " << c.shownGardenId;
  }
}

}  // namespace
}  // namespace velmora
