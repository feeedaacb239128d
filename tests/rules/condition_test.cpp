// The rows of the condition table against one player whose every value is known, each expectation worked out from the
// criterion's wording.
#include <gmock/gmock.h>

#include "master/tables/condition.h"
#include "master/tables/garden.h"
#include "rules/condition.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using MasterRecord::SetMasterOf;

// Player 7 registered a day ago, is a domestic woman at VIP 3, emblem 2 and level 10, has one partner (user 101) and
// no couple, has reached tutorial chapter 12, has played the spot tutorial of chapter 20, and has a battle score of 5.
struct Conditions : testing::Test {
  // The two tables set here are small enough to know by heart, and they are set once the shipped
  // master is in use, so that the ids below mean these rows and not shipped ones.
  Conditions() {
    UseShippedMaster();
    // Ids 1 to 5 match the numbers that AddGarden hands out. The matching test ends with exactly
    // five gardens, so each garden of a test has its row; a sixth would have none.
    SetMasterOf<GardenMB>({{1, false}, {2, true}, {3, true}, {4, true}, {5, true}});
    // For player 7, row 1 holds and row 2 fails, row 3 holds through row 1, row 4 fails for want
    // of a couple, and row 5 fails since VIP 3 is short of 4. The tests use 99 as the id that has
    // no row.
    SetMasterOf<ConditionMB>({{.id = 1, .isOddUserId = true},
                              {.id = 2, .isEvenUserId = true},
                              {.id = 3, .orConditionIdList = {1}},
                              {.id = 4, .hasCouple = true},
                              {.id = 5, .upperVipRank = 4}});
    // The optional parts of the data start out empty, so each is filled with emplace before
    // anything reaches into it with an arrow.
    data.user.emplace().id = 7;
    data.user->registerTime = registered;
    data.userOptionSettings.emplace();
    UserDetailInfo& detail = data.userDetail.emplace();
    detail.gender = GenderType::Female;
    detail.birthday = DateTime(1994, 4, 1);
    detail.vipLevel = 3;
    detail.emblemLevel = 2;
    detail.level = 10;
    AddGarden(0);
    AddGarden(101);
  }

  // The new garden is in the list before it is counted, so ids start at 1: the partnerless garden
  // gets 1 and that of user 101 gets 2. A partner id of 0 leaves the garden free.
  UserGardenInfo& AddGarden(int64_t partnerId) {
    UserGardenInfo& garden = data.userGardenList.emplace_back();
    garden.id = garden.gardenId = std::ssize(data.userGardenList);
    garden.shareUserId = partnerId;
    return garden;
  }

  // Built anew for each check from what the fixture holds at that time. Chapter 20 lies beyond the
  // reached chapter 12 and counts as played only through the spot tutorial callback, which lets
  // the table tell the two ways apart.
  PlayerState Player() const {
    return {.data = data,
            .now = now,
            .playedTutorial = TutorialCategoryType::System2,
            .hasPlayedSpotTutorial = [](TutorialCategoryType category) { return static_cast<int>(category) == 20; },
            .maxProgressScore = 5};
  }

  // Members are initialised in the order of their declaration, so now has to stay above
  // registered, which is computed from it: noon on 10 May gives noon on 9 May.
  const DateTime now{2024, 5, 10, 12, 0};
  const DateTime registered = now.AddHours(-24);
  UserDataInfo data;
};

TEST_F(Conditions, HoldWhenEveryCriterionThatTheRowSetsHolds) {
  const TimeSpan second = TimeSpan::FromSeconds(1);
  // The row goes to the check directly and not by its id, so it needs none. Only the ids inside
  // orConditionIdList are looked up in the table that the fixture set.
  struct Case {
    ConditionMB row;
    bool holds;
    const char* why;
  };
  // Most limits come as a pair of rows, one on the boundary and one just past it. Mind the names:
  // an "upper" criterion is a minimum and a "lower" one a maximum. The "lowerLimit" ones include
  // their value, as chapter 12 passes 12, while lowerVipRank and lowerUserLevel exclude theirs, as
  // VIP 3 fails 3. Designated initializers must follow the order in which ConditionMB declares its
  // fields.
  const Case cases[] = {
      {{}, true, "a row that sets nothing"},
      {{.upperLimitHoursFromUserRegist = 24}, true, "exactly 24 hours have passed"},
      {{.upperLimitHoursFromUserRegist = 25}, false, "only 24 of 25 hours have passed"},
      {{.lowerLimitHoursFromUserRegist = 24}, true, "no more than 24 hours have passed"},
      {{.lowerLimitHoursFromUserRegist = 23}, false, "more than 23 hours have passed"},
      {{.hasPair = true}, true, "user 101 is a partner"},
      {{.hasCouple = true}, false, "no garden is a couple's"},
      {{.lowerLimitTutorialNumber = 12}, true, "chapter 12 is at most 12"},
      {{.lowerLimitTutorialNumber = 11}, false, "chapter 12 is past 11"},
      {{.upperLimitTutorialNumber = 12}, true, "chapter 12 is at least 12"},
      {{.upperLimitTutorialNumber = 13}, false, "chapter 12 is short of 13"},
      {{.playedAllTutorialNumberList = {11, 12, 20}}, true, "11 and 12 are reached, 20 by its spot tutorial"},
      {{.playedAllTutorialNumberList = {12, 13}}, false, "13 is not reached"},
      {{.unplayedAllTutorialNumberList = {13, 14}}, true, "neither is reached"},
      {{.unplayedAllTutorialNumberList = {13, 20}}, false, "20 was played as a spot tutorial"},
      {{.playedAnyTutorialNumberList = {13, 20}}, true, "20 was played"},
      {{.playedAnyTutorialNumberList = {13, 14}}, false, "none was played"},
      {{.unplayedAnyTutorialNumberList = {12, 13}}, true, "13 is unplayed"},
      {{.unplayedAnyTutorialNumberList = {12, 20}}, false, "both were played"},
      {{.upperVipRank = 3}, true, "VIP 3 is at least 3"},
      {{.upperVipRank = 4}, false, "VIP 3 is short of 4"},
      {{.justVipRank = 3}, true, "VIP 3 is 3"},
      {{.justVipRank = 2}, false, "VIP 3 is not 2"},
      {{.lowerVipRank = 4}, true, "VIP 3 is below 4"},
      {{.lowerVipRank = 3}, false, "VIP 3 is not below 3"},
      {{.canMatching = true}, true, "an adult with a free heartplot and no exclusive mode"},
      {{.justEmblemLevel = 2}, true, "emblem 2 is 2"},
      {{.justEmblemLevel = 3}, false, "emblem 2 is not 3"},
      {{.isOddUserId = true}, true, "7 is odd"},
      {{.isEvenUserId = true}, false, "7 is not even"},
      {{.upperLimitRegisterDate = registered}, true, "registered at that very time"},
      {{.upperLimitRegisterDate = registered - second}, false, "registered a second after it"},
      {{.lowerLimitRegisterDate = registered}, true, "registered at that very time"},
      {{.lowerLimitRegisterDate = registered + second}, false, "registered a second before it"},
      {{.isDomestic = true}, true, "country 0 is domestic"},
      {{.isForeign = true}, false, "country 0 is not foreign"},
      {{.genderType = GenderType::Female}, true, "she is a woman"},
      {{.genderType = GenderType::Male}, false, "she is not a man"},
      {{.orConditionIdList = {2, 1}}, true, "7 is odd"},
      {{.orConditionIdList = {2, 4}}, false, "7 is not even and there is no couple"},
      {{.orConditionIdList = {2, 0}}, true, "a condition id below 1 holds"},
      {{.orConditionIdList = {3}}, false, "an alternative with alternatives of its own never holds"},
      {{.orConditionIdList = {99}}, false, "a condition without a row never holds"},
      {{.startDate = now}, true, "the window opens now"},
      {{.startDate = now + second}, false, "the window opens in a second"},
      {{.endDate = now}, false, "the window closed now"},
      {{.endDate = now + second}, true, "the window closes in a second"},
      {{.upperUserLevel = 10}, true, "level 10 is at least 10"},
      {{.upperUserLevel = 11}, false, "level 10 is short of 11"},
      {{.justUserLevel = 10}, true, "level 10 is 10"},
      {{.justUserLevel = 9}, false, "level 10 is not 9"},
      {{.lowerUserLevel = 11}, true, "level 10 is below 11"},
      {{.lowerUserLevel = 10}, false, "level 10 is not below 10"},
      {{.lowerLimitBattleStageProgressScore = 5}, true, "score 5 is at most 5"},
      {{.lowerLimitBattleStageProgressScore = 4}, false, "score 5 is past 4"},
      {{.upperLimitBattleStageProgressScore = 5}, true, "score 5 is at least 5"},
      {{.upperLimitBattleStageProgressScore = 6}, false, "score 5 is short of 6"},
      {{.hasPair = true, .upperVipRank = 3, .isOddUserId = true, .isDomestic = true}, true, "all four hold"},
      {{.hasPair = true, .upperVipRank = 3, .isEvenUserId = true, .isDomestic = true}, false, "one of four fails"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the reason printed
  // tells which row it was.
  for (const Case& c : cases) EXPECT_EQ(ConditionUtil::ValidateUserCondition(Player(), c.row), c.holds) << c.why;
}

// Row 3 holds when asked for by its id, though the table above shows it failing as an alternative
// of another row: alternatives are followed one level deep and no further.
TEST_F(Conditions, AreLookedUpByIdAndAnIdBelowOneAlwaysHolds) {
  // The type is spelled out in the first pair alone, since the list takes its element type from
  // there. Without int64_t the ids would be deduced as int.
  for (const auto& [conditionId, holds] :
       {std::pair{int64_t{0}, true}, {-5, true}, {1, true}, {2, false}, {3, true}, {5, false}, {99, false}}) {
    EXPECT_EQ(ConditionUtil::ValidateUserCondition(Player(), conditionId), holds) << conditionId;
  }
  // This check weighs the minimum VIP rank and nothing else. Row 2 fails as a whole for user 7,
  // yet it holds here because it sets no such rank; row 5 asks for VIP 4 and fails.
  for (const auto& [conditionId, holds] : {std::pair{int64_t{0}, true}, {2, true}, {5, false}, {99, false}}) {
    EXPECT_EQ(ConditionUtil::ValidateUpperVipRankCondition(data, conditionId), holds) << conditionId;
  }
}

// Obstacles are added and never taken away, so each new answer proves that the latest one outranks
// those before it: underage, then a couple, then no free heartplot, then exclusive mode. Adding
// them in another order would hide the weaker ones.
TEST_F(Conditions, MatchingIsBarredByTheFirstObstacle) {
  using enum MatchingStatus;
  EXPECT_EQ(ConditionUtil::GetMatchingStatus(data, now), Available);

  data.userOptionSettings->enableExclusiveMode = true;
  EXPECT_EQ(ConditionUtil::GetMatchingStatus(data, now), ExclusiveMode) << "a slot is free, but exclusive mode is on";

  // With user 101 this makes four partners, which is three heartplots plus the added one.
  // Exclusive mode is still on but no longer the answer.
  for (const int64_t partnerId : {102, 103, 104}) AddGarden(partnerId);
  EXPECT_EQ(ConditionUtil::GetMatchingStatus(data, now), NoBlankHeartplot)
      << "a woman's three heartplots and everyone's added one are in use";

  // One couple among the gardens is enough; here it is the last one added, shared with user 104.
  data.userGardenList.back().isCouple = true;
  EXPECT_EQ(ConditionUtil::GetMatchingStatus(data, now), HasCouple);

  // Ages are counted on the server clock.
  data.userDetail->birthday = QenEnv::Now().AddYears(-17);
  EXPECT_EQ(ConditionUtil::GetMatchingStatus(data, now), Underage) << "17 is below the matching age of 18";
  // The yes-or-no form has to agree with the status: any obstacle, here the age, makes it false.
  EXPECT_FALSE(ConditionUtil::CanMatching(data, now));
}

}  // namespace
}  // namespace velmora
