// The rules that open things to a player: slots, conditions, prices and what may be sold.
#include <gmock/gmock.h>

#include "base/lists.h"
#include "master/constants/shop.h"
#include "master/tables/battle.h"
#include "master/tables/condition.h"
#include "master/tables/couple.h"
#include "master/tables/garden.h"
#include "master/tables/shop.h"
#include "master/tables/system.h"
#include "master/tables/task.h"
#include "rules/battle.h"
#include "rules/coax.h"
#include "rules/coax_unit.h"
#include "rules/condition.h"
#include "rules/heartplot.h"
#include "rules/item_shares.h"
#include "rules/presents.h"
#include "rules/shop.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using MasterRecord::SetMasterOf;

// Starts each test from the shipped tables, a small garden table of its own and a fresh male user
// at VIP level 3 without pairs. Tests then change the user or replace single tables, so what a
// test leaves unset comes from here.
struct PlayerRules : testing::Test {
  PlayerRules() {
    UseShippedMaster();
    // Comes after the shipped tables are loaded, so that these five rows are the ones in force.
    // Garden 1 is the user's own, and the other four are the slots that Slots() spells out.
    SetMasterOf<GardenMB>({{1, false}, {2, true}, {3, true}, {4, true}, {5, true}});
    Become(GenderType::Male, 3, 0);
  }

  // The partners are the users 101, 102 and so on.
  void Become(GenderType gender, int vipLevel, int pairs) {
    // Drops everything that an earlier call or test step put on the user, penalties and couple
    // flags included. Set those after this call, not before.
    user = {};
    // The id is odd and the registration lies exactly 24 hours back; the condition test depends on
    // both.
    user.user.emplace().id = 7;
    user.user->registerTime = now.AddHours(-24);
    user.userOptionSettings.emplace();
    user.userDetail.emplace().gender = gender;
    user.userDetail->vipLevel = vipLevel;
    // Runs once more than there are pairs, since index 0 is the own garden with no partner. With
    // two pairs the gardens are 1, 2 and 3, shared with 0, 101 and 102.
    for (int index = 0; index <= pairs; ++index) {
      UserGardenInfo& garden = user.userGardenList.emplace_back();
      garden.id = garden.gardenId = index + 1;
      garden.shareUserId = index == 0 ? 0 : 100 + index;
    }
  }

  // A letter a slot: in Use, Free, Penalised or Locked; a dash for one that is not shown.
  std::string Slots() const {
    std::string letters;
    for (const GardenStateInfo& slot : GardenUtil::GetHeartplotStateList(user, now)) {
      // The order of the checks decides the letter: a hidden slot is a dash whatever else it
      // holds, and a slot that is both penalised and locked reads P.
      letters += !slot.isShowUI ? '-' : slot.userGardenId ? 'U' : slot.isPenalized ? 'P' : slot.isLocked ? 'L' : 'F';
    }
    return letters;
  }

  // Has its value before the constructor's body runs, so Become() can already count back from it
  // there.
  const DateTime now{2024, 5, 10, 12, 0};
  UserDataInfo user;
};

TEST_F(PlayerRules, SlotsAreInUseThenFreeThenPenalisedThenLocked) {
  using enum GenderType;
  struct Case {
    GenderType gender;
    int vipLevel, pairs, penaltyHoursLeft;
    const char* slots;
    bool hasBlank;
  };
  // Four slots, with one locked below VIP level 9 unless the user is female. A new pair finds a slot while the gender's
  // number (2, or 3 for a female user), plus 1 from VIP level 9, plus 1, exceeds the pairs and the penalties. A penalty
  // with no hours left ends now, and no longer counts.
  for (const Case c : {
           Case{Male, 3, 1, 0, "UFFL", true},        // 2 + 0 + 1 > 1
           Case{Male, 9, 1, 0, "UFFF", true},        // 2 + 1 + 1 > 1
           Case{Female, 0, 3, 0, "UUUF", true},      // 3 + 0 + 1 > 3
           Case{NonBinary, 3, 3, 0, "UUUL", false},  // 2 + 0 + 1 = 3
           Case{Male, 3, 1, 1, "UFPL", true},        // 2 + 0 + 1 > 1 + 1
           Case{Male, 3, 2, 1, "UUPL", false},       // 2 + 0 + 1 = 2 + 1
       }) {
    // Each case gets a new user, so the penalty of the case before does not add up with this one.
    Become(c.gender, c.vipLevel, c.pairs);
    // A running penalty takes the place of a free slot, not of the locked one: the first case's
    // UFFL becomes UFPL once an hour is left.
    user.userPenaltyList.push_back({.id = 1,
                                    .penaltyType = PenaltyType::CreatingNewHeartplotWithTargetGardenId,
                                    .since = now.AddDays(-1),
                                    .until = now.AddHours(c.penaltyHoursLeft)});
    EXPECT_EQ(Slots(), c.slots);
    // In these cases a blank slot exists exactly when the letters hold an F.
    EXPECT_EQ(GardenUtil::ExistsBlankHeartplot(user, now), c.hasBlank) << c.slots;
  }

  // Once a garden is a couple's, the slot in use is the only one still shown. The new user also
  // sheds the penalty of the last case.
  Become(Male, 3, 1);
  user.userGardenList.back().isCouple = true;
  EXPECT_EQ(Slots(), "U---");
}

TEST_F(PlayerRules, PairsMadeAfterTheFourthSlotCameFollowTheOlderOnes) {
  Become(GenderType::Female, 0, 0);
  // The ids and the garden rows are ordered differently on purpose: by id the gardens go 20, 50,
  // 120, by row 120, 50, 20. The result thus shows which of the two was used.
  for (const auto& [id, gardenId] : {std::pair(50, 3), {120, 2}, {20, 4}}) {
    user.userGardenList.push_back({.id = id, .gardenId = gardenId, .shareUserId = 100 + id});
  }
  const auto order = [&] { return Map(GardenUtil::GetHeartplotStateList(user, now), &GardenStateInfo::userGardenId); };
  // Older gardens go by their slot's row, newer ones by their own ids.
  SetMasterOf<ConstMB>({{.id = 1, .name = "GardenMaxUserGardenIdAddedFourthHeartplot", .value = "100"}});
  // Constants are kept once read, so the cache must go after each change of the table, or the
  // order would still follow the earlier value.
  ConstManager::ClearCache();
  // Garden 120 is above 100 and so counts as newer: it goes last although its row, 2, is the
  // lowest. Gardens 50 and 20 keep the order of their rows, 3 and 4. The 0 is the slot without a
  // garden.
  EXPECT_THAT(order(), testing::ElementsAre(50, 20, 120, 0));
  SetMasterOf<ConstMB>({});
  ConstManager::ClearCache();
  // Without the constant no garden counts as newer, so all three go by their rows 2, 3 and 4.
  EXPECT_THAT(order(), testing::ElementsAre(120, 50, 20, 0));
}

TEST_F(PlayerRules, AConditionHoldsWhenEveryCriterionThatItSetsDoes) {
  // These rows serve the lists of alternatives. User 7 is odd and has no pair, so row 1 holds and
  // row 2 does not. In such a list one holding entry is enough, and an id of 0 counts as holding.
  // Row 3 holds only through its own list, which is not followed from inside another list, and row
  // 99 does not exist; so {2, 3, 99} fails.
  SetMasterOf<ConditionMB>(
      {{.id = 1, .isOddUserId = true}, {.id = 2, .hasPair = true}, {.id = 3, .orConditionIdList = {1}}});
  // The player is at tutorial 12 and has played spot tutorial 20. Number 11 also counts as played,
  // as it lies before 12, while 13 does not. So {12, 13} has an unplayed one among them, but {13,
  // 20} is not wholly unplayed.
  const PlayerState player{.data = user,
                           .now = now,
                           .playedTutorial = static_cast<TutorialCategoryType>(12),
                           .hasPlayedSpotTutorial = [](auto category) { return static_cast<int>(category) == 20; },
                           .maxProgressScore = 5};
  // The limits run against their names: an upper limit is the least value that passes and a lower
  // limit the greatest. At 24 hours since registration, an upper limit of 25 and a lower limit of
  // 23 both fail, while 24 passes as either. The lower VIP rank is stricter, as the level must
  // stay below it: level 3 passes 4 but not 3. A start date holds from its very moment, and an end
  // date no longer holds at its own.
  const std::pair<ConditionMB, bool> cases[] = {
      {{}, true},
      {{.upperLimitHoursFromUserRegist = 24, .lowerLimitHoursFromUserRegist = 24}, true},
      {{.upperLimitHoursFromUserRegist = 25}, false},
      {{.lowerLimitHoursFromUserRegist = 23}, false},
      {{.upperVipRank = 3, .justVipRank = 3, .lowerVipRank = 4}, true},
      {{.lowerVipRank = 3}, false},
      {{.lowerLimitTutorialNumber = 12, .upperLimitTutorialNumber = 12}, true},
      {{.playedAllTutorialNumberList = {11, 20}, .unplayedAnyTutorialNumberList = {12, 13}}, true},
      {{.unplayedAllTutorialNumberList = {13, 20}}, false},
      {{.isDomestic = true, .genderType = GenderType::Female}, false},
      {{.startDate = now}, true},
      {{.endDate = now}, false},
      {{.upperLimitBattleStageProgressScore = 6}, false},
      {{.orConditionIdList = {2, 1}}, true},
      {{.orConditionIdList = {2, 0}}, true},
      {{.orConditionIdList = {2, 3, 99}}, false},
  };
  int index = 0;
  for (const auto& [condition, holds] : cases) {
    // The index counts from 0, so that a failure can be matched to its row above.
    EXPECT_EQ(ConditionUtil::ValidateUserCondition(player, condition), holds) << "case " << index;
    ++index;
  }
}

TEST_F(PlayerRules, APriceLadderRisesWithEachStepAndAFirstVictoryMayBeFree) {
  using enum RisingPurchaseTableGroupType;
  // The Coin row comes first and its count of 50 is above every number tried, so a search that
  // ignored the group would return 999.
  SetMasterOf<RisingPurchaseTableMB>({{.id = 1, .groupId = Coin, .price = 999, .count = 50},
                                      {.id = 2, .groupId = Battle, .price = 10, .count = 1},
                                      {.id = 3, .groupId = Battle, .price = 20, .count = 3},
                                      {.id = 4, .groupId = Battle, .price = 50, .count = 10}});
  SetMasterOf<BattleStageMB>({{.id = 1, .isFreeInFirstVictory = true}});
  const BattleUtil::UserBattleList cleared = {{.battleStageId = 1, .totalClearNum = 1}};
  // The price is that of the first Battle row whose count is above the challenges made. One
  // challenge is no longer below the first row's 1, so the second row's 20 applies until the third
  // challenge; at 10 no row is left and the price is 0.
  for (const auto& [challenges, price] : {std::pair{0, 10}, {1, 20}, {2, 20}, {3, 50}, {9, 50}, {10, 0}}) {
    EXPECT_EQ(BattleUtil::GetBattleCost(cleared, 1, challenges), price) << challenges;
  }
  // Without a clear of stage 1 the battle is free, whatever the ladder asks; three challenges
  // would otherwise cost 50.
  EXPECT_EQ(BattleUtil::GetBattleCost({}, 1, 3), 0);
}

TEST_F(PlayerRules, TheStagesOfThePlayTypeOpenByCompletionAndTheLastOfAnAreaHasTheBossMusic) {
  SetMasterOf<ConditionMB>({{.id = 5, .hasPair = true}});
  // The row with the condition comes first, so the plain row is reached only because the condition
  // fails.
  SetMasterOf<BattleStagePlayTypeMB>({{.id = 1, .playType = 2, .conditionId = 5}, {.id = 2, .playType = 1}});
  // Area 2 waits for garden area 10, which the task below opens. The user has no completed task,
  // so the area stays closed.
  SetMasterOf<BattleAreaMB>({{.id = 1}, {.id = 2, .areaIdToOpen = 10}});
  SetMasterOf<TaskMB>({{.id = 1, .targetAreaId = 10}});
  // The score is five times the stage number, so stages 1 and 2 are worth 5 and 10. An opener of 0
  // means that no other stage has to be completed first.
  const auto stage = [](int64_t id, int32_t playType, int64_t area, int32_t number, int64_t opener, bool drops) {
    BattleStageMB row{.id = id,
                      .playType = playType,
                      .battleAreaId = area,
                      .battleStageNum = number,
                      .progressScore = 5 * number,
                      .battleStageIdToOpen = opener};
    if (drops) {
      RateFRewardItemMI& reward = row.rewardItemList.emplace_back();
      reward.itemType = ItemType::Material;
      reward.itemId = 70;
    }
    return row;
  };
  // Stage 4 has its opener completed and is held back by its area alone. Stage 9 is of the other
  // play type; it has the highest number in area 1 and would take the place of stage 3 as the last
  // one if play types were mixed.
  SetMasterOf<BattleStageMB>({stage(1, 1, 1, 1, 0, true), stage(2, 1, 1, 2, 1, true), stage(3, 1, 1, 3, 2, true),
                              stage(4, 1, 2, 1, 1, false), stage(9, 2, 1, 9, 0, true)});
  // Stage 1 is completed; stage 2 is cleared by its count but has no completion time.
  const BattleUtil::UserBattleList battles = {{.battleStageId = 1, .completeTime = now, .totalClearNum = 1},
                                              {.battleStageId = 2, .totalClearNum = 1}};
  const PlayerState player{.data = user, .now = now};
  const auto ids = [](const BattleUtil::StageList& stages) { return Map(stages, &BattleStageMB::id); };

  // The first play type asks for a pair, which the user lacks.
  EXPECT_EQ(BattleUtil::GetBattleStagePlayType(player), 1);
  EXPECT_THAT(ids(BattleUtil::GetBattleStageListWithPlayType(player)), testing::ElementsAre(1, 2, 3, 4));
  // 3 waits for the completion of 2, and 4 for the garden area of its battle area.
  EXPECT_THAT(ids(BattleUtil::GetChallengeableStageList(player, battles)), testing::ElementsAre(1, 2));
  // Lists the stages that drop material 70, the furthest first. The last argument is how many
  // stages beyond the challengeable ones may be shown: 1 lets in stage 3, 0 does not. Stage 4
  // drops nothing and is missing from both.
  EXPECT_THAT(ids(BattleUtil::GetStageList(player, 70, battles, 1)), testing::ElementsAre(3, 2, 1));
  EXPECT_THAT(ids(BattleUtil::GetStageList(player, 70, battles, 0)), testing::ElementsAre(2, 1));

  // Stage 4 is number 1, yet it is the only stage of area 2 and therefore also its last.
  const std::pair<int64_t, std::string_view> music[] = {
      {1, "Sound/BGM/BattleBGM_Normal"}, {3, "Sound/BGM/BattleBGM_Boss"}, {4, "Sound/BGM/BattleBGM_Boss"}};
  for (const auto& [stageId, path] : music) EXPECT_EQ(BattleUtil::GetBattleBgmPath(player, stageId), path) << stageId;

  // The best score asks for a completion time, so stage 2 with its 10 does not count, and alone it
  // gives no score at all rather than 0. The check for a cleared stage is content with the clear
  // count.
  EXPECT_EQ(BattleUtil::GetMaxProgressScore(battles), 5);
  EXPECT_EQ(BattleUtil::GetMaxProgressScore({battles[1]}), std::nullopt);
  EXPECT_TRUE(BattleUtil::GetIsBattleStageCleared(battles, 2));
}

// The best score is the largest among the completed stages, also when every one of them is below zero.
TEST_F(PlayerRules, TheBestProgressScoreIsTheLargestOfTheCompletedStagesEvenBelowZero) {
  const DateTime now{2024, 5, 10, 12, 0};
  // Stage 3 is in the battle list without a completion time, so its score stays out of the
  // comparison. A search that began at 0 would never come down to -4.
  SetMasterOf<BattleStageMB>({{.id = 1, .progressScore = -9}, {.id = 2, .progressScore = -4}, {.id = 3}});
  const BattleUtil::UserBattleList battles = {
      {.battleStageId = 1, .completeTime = now}, {.battleStageId = 2, .completeTime = now}, {.battleStageId = 3}};
  EXPECT_EQ(BattleUtil::GetMaxProgressScore(battles), -4);
}

TEST_F(PlayerRules, GoodsNeedTheRightCurrencyAndAPurchaseLeft) {
  using enum ShopItemCurrencyType;
  // The two kinds of orbs are uneven, so that the cases can tell the total of 100 from the paid
  // part of 40.
  user.userCurrency.emplace().free = 60;
  user.userCurrency->paid = 40;
  struct Case {
    ShopItemCurrencyType currency;
    int price, purchases;
    bool canBuy;
  };
  // An Orb price may draw on free and paid orbs together: 100 is just covered, 101 is not. A
  // PaidOrb price sees only the 40. The third case has the money but has used both purchases of
  // its limit of 2, and Coin goods are refused even at a price of 0.
  for (const Case c : {Case{Orb, 100, 1, true}, Case{Orb, 101, 0, false}, Case{Orb, 100, 2, false},
                       Case{PaidOrb, 40, 0, true}, Case{PaidOrb, 41, 0, false}, Case{Coin, 0, 0, false}}) {
    const ShopItemMB goods{
        .id = 1, .currencyType = c.currency, .price = c.price, .limitTimes = 2, .limitType = ShopItemLimitType::InADay};
    EXPECT_EQ(ShopUtil::CanBuy(user, goods, {{1, c.purchases}}), c.canBuy) << c.price << " " << c.purchases;
  }
}

TEST_F(PlayerRules, EachLadderOfRisingPricesCountsItsOwnPurchases) {
  using enum RisingPurchaseTableGroupType;
  // The rows of the two groups alternate, so the next step of a ladder is not simply the next row
  // of the table.
  SetMasterOf<RisingPurchaseTableMB>({{.id = 1, .groupId = Fertilizer, .price = 5, .count = 2},
                                      {.id = 2, .groupId = Coin, .price = 30, .count = 1},
                                      {.id = 3, .groupId = Fertilizer, .price = 15, .count = 4},
                                      {.id = 4, .groupId = Coin, .price = 60, .count = 5}});
  // The first row of the group whose count is above the purchases so far.
  struct Case {
    RisingPurchaseTableGroupType group;
    int purchased, price;  // 0 past the top
  };
  // A count is a total, not the size of a step: Fertilizer costs 5 for purchases 1 and 2, then 15
  // for purchases 3 and 4. Battle has no row here, so there is no step even at 0 purchases.
  for (const Case c : {Case{Fertilizer, 0, 5}, Case{Fertilizer, 1, 5}, Case{Fertilizer, 2, 15}, Case{Fertilizer, 3, 15},
                       Case{Fertilizer, 4, 0}, Case{Coin, 0, 30}, Case{Coin, 1, 60}, Case{Coin, 4, 60},
                       Case{Coin, 5, 0}, Case{Battle, 0, 0}}) {
    const RisingPurchaseTableMB* step = ShopUtil::FindRisingPurchase(c.group, c.purchased);
    // No step comes back as a null pointer, which callers have to check before they read a price.
    EXPECT_EQ(step ? step->price : 0, c.price) << static_cast<int>(c.group) << " after " << c.purchased;
  }

  // The limit is read from the row of exactly that level and from the column of the group. Level 7
  // has no row, and the limit is then 0 instead of that of the nearest level.
  SetMasterOf<VipBonusMB>({{.id = 1, .level = 0, .fertilizerPurchaseLimitNum = 3, .coinPurchaseLimitNum = 2},
                           {.id = 2, .level = 1, .fertilizerPurchaseLimitNum = 5, .battlePurchaseLimitNum = 9}});
  EXPECT_EQ(ShopUtil::GetRisingPurchaseLimit(Fertilizer, 0), 3);
  EXPECT_EQ(ShopUtil::GetRisingPurchaseLimit(Coin, 0), 2);
  EXPECT_EQ(ShopUtil::GetRisingPurchaseLimit(Battle, 1), 9);
  EXPECT_EQ(ShopUtil::GetRisingPurchaseLimit(Fertilizer, 7), 0);
}

TEST_F(PlayerRules, OnlyALimitForEachUserTakesGoodsOffTheShelf) {
  using enum ShopItemLimitType;
  SetMasterOf<ShopItemMB>({{.id = 1, .limitTimes = 1, .limitType = ForEachUsers, .tabType = ShopTabType::Orb},
                           {.id = 2, .limitTimes = 1, .limitType = InADay, .tabType = ShopTabType::Daily},
                           {.id = 3, .limitTimes = 2, .limitType = InAWeek, .tabType = ShopTabType::Weekly},
                           {.id = 4, .tabType = ShopTabType::PairWithdraw},
                           {.id = 5, .tabType = ShopTabType::Vip}});
  // Goods 1 and 2 are exactly used up and goods 3 are bought once more than allowed, which would
  // leave -1 without the floor.
  const ShopUtil::PurchaseHistory history = {{1, 1}, {2, 1}, {3, 3}};
  // Goods 2 and 3 have no purchase left but stay on the shelf, since their limits are by the day
  // and the week. Goods 4 have no limit and are still left out, because of their tab.
  EXPECT_THAT(Map(ShopUtil::GetBuyableShopItemList({.data = user, .now = now}, history), &ShopItemMB::id),
              testing::ElementsAre(2, 3, 5));

  // Purchases left: the limit less the purchases, floored at 0; no limit always has one.
  const std::pair<int64_t, bool> valid[] = {{1, false}, {2, false}, {3, false}, {5, true}};
  for (const auto& [id, isValid] : valid) {
    EXPECT_EQ(ShopUtil::IsBuyTimesValid(GetMasterOf<ShopItemMB>().Require(id), history), isValid) << id;
  }
}

TEST_F(PlayerRules, ACalendarEventOffersItsLaterPresentsFromTheDayThatItsIntervalEnds) {
  // Goods 2 sort before goods 1, against the order of the event's list, so the result shows that
  // the sort order decides.
  SetMasterOf<ShopItemMB>({{.id = 1, .sortOrder = 2}, {.id = 2, .sortOrder = 1}, {.id = 3}});
  SetMasterOf<CalendarEventMB>({{.id = 1,
                                 .repeatIntervalType = IntervalType::Months,
                                 .repeatIntervalValue = 1,
                                 .firstShopItemIdList = {1, 2},
                                 .secondOrLaterShopItemIdList = {3}},
                                {.id = 2, .firstShopItemIdList = {1}, .secondOrLaterShopItemIdList = {3}},
                                {.id = 3,
                                 .repeatIntervalType = IntervalType::Hours,
                                 .repeatIntervalValue = 5,
                                 .firstShopItemIdList = {1},
                                 .secondOrLaterShopItemIdList = {3}}});
  // Both purchase times get the same value, as if the first purchase were also the latest. The
  // epoch stands for no purchase yet, which brings up the first list of presents.
  const auto offered = [](int64_t calendarEventId, DateTime boughtAt, DateTime now) {
    const UserCalendarEventInfo event{
        .calendarEventId = calendarEventId, .firstShopItemPurchaseTime = boughtAt, .shopItemPurchaseTime = boughtAt};
    return Map(ShopUtil::GetBuyableCalendarEventShopItemList(event, {}, now), &ShopItemMB::id);
  };
  const DateTime bought{2024, 3, 10, 15, 0};
  EXPECT_THAT(offered(1, QenEnv::Epoch(), now), testing::ElementsAre(2, 1));
  // The day of a purchase on 10 March at 15:00, plus a month, is 10 April.
  EXPECT_THAT(offered(1, bought, DateTime(2024, 4, 10).AddTicks(-1)), testing::IsEmpty());
  EXPECT_THAT(offered(1, bought, {2024, 4, 10}), testing::ElementsAre(3));
  // Event 2 sets no interval, so after the first purchase its later presents do not come, even
  // years on.
  EXPECT_THAT(offered(2, bought, {2030, 1, 1}), testing::IsEmpty());
  // The interval runs from the purchase itself, and the later presents come on the day that it ends: five hours
  // from 22:00 end on the next day, offered from its start; from 0:30 they end on the same day, offered at once.
  struct Case {
    DateTime boughtAt, now;
    bool isOffered;
  };
  // From 22:00 the five hours end at 3:00 on 11 March, and the presents come at 0:00 of that day,
  // three hours sooner. From 0:30 they end at 5:30 on the same day, whose start is already past at
  // the purchase.
  const DateTime late{2024, 3, 10, 22, 0}, early{2024, 3, 10, 0, 30};
  for (const Case c :
       {Case{late, DateTime(2024, 3, 10, 22, 30), false}, Case{late, DateTime(2024, 3, 11).AddTicks(-1), false},
        Case{late, {2024, 3, 11}, true}, Case{early, DateTime(2024, 3, 10, 0, 31), true},
        Case{early, DateTime(2024, 3, 10, 4, 59), true}}) {
    EXPECT_EQ(offered(3, c.boughtAt, c.now), c.isOffered ? std::vector<int64_t>{3} : std::vector<int64_t>{})
        << c.boughtAt.ToString() << " " << c.now.ToString();
  }
}

TEST_F(PlayerRules, APurchaseRaisesTheVipLevelWhenItsPaidOrbsCloseTheGap) {
  SetMasterOf<VipBonusMB>({{.id = 1, .level = 1, .orbNum = 1000}, {.id = 2, .level = 2, .orbNum = 3000}});
  // Currency item 2 is what the rule counts as paid orbs.
  const auto givingPaidOrbs = [](int num) {
    DistributionItemMI paidOrbs;
    paidOrbs.itemType = ItemType::Currency;
    paidOrbs.itemId = 2;
    paidOrbs.num = num;
    return ShopItemMB{.itemList = {paidOrbs}};
  };
  struct Case {
    int paidSoFar, gain;
    bool levelsUp;
  };
  // The gap is the first level's orbs above those paid so far, less those.
  for (const Case c : {Case{900, 100, true}, Case{900, 99, false}, Case{1000, 2000, true}, Case{1000, 1999, false},
                       Case{3000, 100000, false}}) {
    user.userCurrency.emplace().totalPaidUntilNow = c.paidSoFar;
    EXPECT_EQ(ShopUtil::IsVipLevelUp(user, givingPaidOrbs(c.gain)), c.levelsUp) << c.paidSoFar << " + " << c.gain;
  }
  // While a sign-in waits for the user data, none is held: that reads as nothing paid yet.
  EXPECT_TRUE(ShopUtil::IsVipLevelUp(UserDataInfo{}, givingPaidOrbs(1000)));
  EXPECT_FALSE(
      ShopUtil::CanBuy(UserDataInfo{}, ShopItemMB{.id = 1, .currencyType = ShopItemCurrencyType::Orb, .price = 1}, {}));
}

TEST_F(PlayerRules, ACoaxIsRefusedForTheFirstReasonThatHolds) {
  Become(GenderType::Female, 0, 1);  // the own garden 1 and garden 2, shared with user 101
  // One completed task opens the feature; cases that are not opened pass an empty list instead.
  const std::vector<UserTaskInfo> opened = {{.taskId = ConstCoax::OpenTaskId(), .completeTime = now.AddDays(-1)}};
  struct Case {
    int64_t currentGardenId;
    bool isOpened, isPermitted;
    DateTime endDate;
    std::string_view refusal;
  };
  const DateTime unset = QenEnv::Epoch();
  // Each of the first five rows clears just the reason that the row before it gave and leaves the
  // later ones standing, which fixes their order: own garden, not opened, not permitted, ended. An
  // end date equal to now has passed, one a second later has not, and an unset one never ends.
  for (const Case& c : {
           Case{1, false, false, now, "[COAX_SEND_FAILURE_CONTENT_3]"},
           Case{2, false, false, now, "[COAX_SEND_FAILURE_CONTENT_2]"},
           Case{2, true, false, now, "[COAX_SEND_FAILURE_CONTENT_4]"},
           Case{2, true, true, now, "[COAX_SEND_FAILURE_CONTENT]"},
           Case{2, true, true, now.AddSeconds(1), ""},
           Case{2, true, true, unset, ""},
           // A garden that is not the user's is no reason.
           Case{9, true, true, unset, ""},
       }) {
    GachaBoxInfo box{.isPermittedCoax = c.isPermitted};
    box.openingCondition.endDate = c.endDate;
    EXPECT_EQ(CoaxUtil::GetSendRefusalKey(user, c.currentGardenId, box,
                                          c.isOpened ? opened : std::vector<UserTaskInfo>{}, now),
              c.refusal)
        << c.currentGardenId << " " << c.isOpened << " " << c.isPermitted;
  }

  const UserCoaxInfo coax{
      .coaxType = CoaxType::Wear, .gachaBoxId = 3, .itemType = ItemType::AvatarEquipment, .itemId = 8};
  // The unit that a coax belongs to leaves out its id and its expiry, so repeated sends fall
  // together, but a different coax type makes another unit.
  UserCoaxInfo again = coax;
  again.id = 2;
  again.expiredAt = now;
  UserCoaxInfo asPresent = coax;
  asPresent.coaxType = CoaxType::Present;
  EXPECT_EQ(CoaxUtil::CreateCoaxUnit(coax), CoaxUtil::CreateCoaxUnit(again));
  EXPECT_NE(CoaxUtil::CreateCoaxUnit(coax), CoaxUtil::CreateCoaxUnit(asPresent));
}

TEST_F(PlayerRules, OnlyTheHeartsThatAPartnerSharedAreTakenInAtOnce) {
  using enum ReceiveType;
  const auto entry = [](int64_t id, ReceiveType receive, ItemType type, PropertyType property, uint8_t isDeleted = 0) {
    return UserPresentBoxInfo{.id = id,
                              .itemType = type,
                              .itemId = static_cast<int64_t>(property),
                              .isDeleted = isDeleted,
                              .receiveType = receive};
  };
  using enum PropertyType;
  // Entries 2, 4, 5 and 6 each miss on one point: a property that is no heart, a receive type
  // other than Share, a material whose item id equals that of a heart, and a deleted entry.
  user.userPresentBoxList = {
      entry(1, Share, ItemType::Property, Heart1), entry(2, Share, ItemType::Property, Coin),
      entry(3, Share, ItemType::Property, Heart4), entry(4, Present, ItemType::Property, Heart2),
      entry(5, Share, ItemType::Material, Heart3), entry(6, Share, ItemType::Property, Heart3, 1)};
  EXPECT_THAT(PresentUtil::GetSharedHeartIdList(user), testing::ElementsAre(1, 3));
}

TEST_F(PlayerRules, TheDearestCopyIsKept) {
  Become(GenderType::Male, 0, 2);
  user.userGardenList.back().isCouple = true;
  // Copies beyond the number of givers are the user's own and have owner 0. Four copies from three
  // givers leave one such copy.
  const auto kept = [&](int copies, const std::vector<int64_t>& givers) {
    return ItemUtil::GetLeftItemOwnerUserId(user, ItemUtil::CreateOwnerItemDataSetList(copies, 1, givers, false));
  };
  // The four checks step down the ranks: an own copy, the couple partner 102, another partner 101,
  // and last the first of the givers who are no partners.
  EXPECT_EQ(kept(4, {55, 101, 102}), 0);
  EXPECT_EQ(kept(3, {55, 101, 102}), 102);
  EXPECT_EQ(kept(2, {55, 101}), 101);
  EXPECT_EQ(kept(2, {55, 56}), 55);
}

TEST_F(PlayerRules, OnlyThePartnerOfTheFirstCoupleGardenCountsAsTheCouplePartner) {
  // Takes the user by reference, so a later Become() or couple flag is seen by the next call.
  const auto kept = [&](const std::vector<int64_t>& givers) {
    return ItemUtil::GetLeftItemOwnerUserId(user, ItemUtil::CreateOwnerItemDataSetList(2, 1, givers, false));
  };
  // Gardens 2 and 3 are shared with 101 and 102.
  Become(GenderType::Male, 0, 2);
  user.userGardenList[1].isCouple = user.userGardenList[2].isCouple = true;
  // User 102 is listed first and has a couple garden too, but ranks as a plain partner.
  EXPECT_EQ(kept({102, 101}), 101) << "two couple gardens: the first one's partner";

  // 102 shares a plain garden before the couple garden.
  Become(GenderType::Male, 0, 2);
  UserGardenInfo& couple = user.userGardenList.emplace_back();
  couple.id = couple.gardenId = 4;
  couple.shareUserId = 102;
  couple.isCouple = true;
  // User 101 comes first in the list and both are partners, so 102 wins only if its couple garden
  // 4 counts, not the plain garden 3 that a search by partner meets first.
  EXPECT_EQ(kept({101, 102}), 102) << "the couple partner's copy before another partner's";
}

}  // namespace
}  // namespace velmora
