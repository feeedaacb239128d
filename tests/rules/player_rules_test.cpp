// The rules that open things to a player: slots, conditions, prices and what may be sold.
#include <gmock/gmock.h>

#include "master/tables/battle.h"
#include "master/tables/condition.h"
#include "master/tables/garden.h"
#include "master/tables/shop.h"
#include "rules/battle.h"
#include "rules/condition.h"
#include "rules/heartplot.h"
#include "rules/item_shares.h"
#include "rules/shop.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using MasterRecord::SetMasterOf;

struct PlayerRules : testing::Test {
  PlayerRules() {
    UseShippedMaster();
    SetMasterOf<GardenMB>({{1, false}, {2, true}, {3, true}, {4, true}, {5, true}});
    Become(GenderType::Male, 3, 0);
  }

  // The partners are the users 101, 102 and so on.
  void Become(GenderType gender, int vipLevel, int pairs) {
    user = {};
    user.user.emplace().id = 7;
    user.user->registerTime = now.AddHours(-24);
    user.userOptionSettings.emplace();
    user.userDetail.emplace().gender = gender;
    user.userDetail->vipLevel = vipLevel;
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
      letters += !slot.isShowUI ? '-' : slot.userGardenId ? 'U' : slot.isPenalized ? 'P' : slot.isLocked ? 'L' : 'F';
    }
    return letters;
  }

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
  for (const Case c : {Case{Male, 3, 1, 0, "UFFL", true}, Case{Male, 9, 1, 0, "UFFF", true},
                       Case{Female, 0, 3, 0, "UUUF", true}, Case{NonBinary, 3, 3, 0, "UUUL", false},
                       Case{Male, 3, 1, 1, "UFPL", true}, Case{Male, 3, 2, 1, "UUPL", false}}) {
    Become(c.gender, c.vipLevel, c.pairs);
    user.userPenaltyList.push_back({.id = 1,
                                    .penaltyType = PenaltyType::CreatingNewHeartplotWithTargetGardenId,
                                    .since = now.AddDays(-1),
                                    .until = now.AddHours(c.penaltyHoursLeft)});
    EXPECT_EQ(Slots(), c.slots);
    EXPECT_EQ(GardenUtil::ExistsBlankHeartplot(user, now), c.hasBlank) << c.slots;
  }

  Become(Male, 3, 1);
  user.userGardenList.back().isCouple = true;
  EXPECT_EQ(Slots(), "U---");
}

TEST_F(PlayerRules, AConditionHoldsWhenEveryCriterionThatItSetsDoes) {
  SetMasterOf<ConditionMB>(
      {{.id = 1, .isOddUserId = true}, {.id = 2, .hasPair = true}, {.id = 3, .orConditionIdList = {1}}});
  const PlayerState player{.data = user,
                           .now = now,
                           .playedTutorial = static_cast<TutorialCategoryType>(12),
                           .hasPlayedSpotTutorial = [](auto category) { return static_cast<int>(category) == 20; },
                           .maxProgressScore = 5};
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
    EXPECT_EQ(ConditionUtil::ValidateUserCondition(player, condition), holds) << "case " << index;
    ++index;
  }
}

TEST_F(PlayerRules, APriceLadderRisesWithEachStepAndAFirstVictoryMayBeFree) {
  using enum RisingPurchaseTableGroupType;
  SetMasterOf<RisingPurchaseTableMB>({{.id = 1, .groupId = Coin, .price = 999, .count = 50},
                                      {.id = 2, .groupId = Battle, .price = 10, .count = 1},
                                      {.id = 3, .groupId = Battle, .price = 20, .count = 3},
                                      {.id = 4, .groupId = Battle, .price = 50, .count = 10}});
  SetMasterOf<BattleStageMB>({{.id = 1, .isFreeInFirstVictory = true}});
  const BattleUtil::UserBattleList cleared = {{.battleStageId = 1, .totalClearNum = 1}};
  for (const auto& [challenges, price] : {std::pair{0, 10}, {1, 20}, {2, 20}, {3, 50}, {9, 50}, {10, 0}}) {
    EXPECT_EQ(BattleUtil::GetBattleCost(cleared, 1, challenges), price) << challenges;
  }
  EXPECT_EQ(BattleUtil::GetBattleCost({}, 1, 3), 0);
}

TEST_F(PlayerRules, GoodsNeedTheRightCurrencyAndAPurchaseLeft) {
  using enum ShopItemCurrencyType;
  user.userCurrency.emplace().free = 60;
  user.userCurrency->paid = 40;
  struct Case {
    ShopItemCurrencyType currency;
    int price, purchases;
    bool canBuy;
  };
  for (const Case c : {Case{Orb, 100, 1, true}, Case{Orb, 101, 0, false}, Case{Orb, 100, 2, false},
                       Case{PaidOrb, 40, 0, true}, Case{PaidOrb, 41, 0, false}, Case{Coin, 0, 0, false}}) {
    const ShopItemMB goods{
        .id = 1, .currencyType = c.currency, .price = c.price, .limitTimes = 2, .limitType = ShopItemLimitType::InADay};
    EXPECT_EQ(ShopUtil::CanBuy(user, goods, {{1, c.purchases}}), c.canBuy) << c.price << " " << c.purchases;
  }
}

TEST_F(PlayerRules, TheDearestCopyIsKept) {
  Become(GenderType::Male, 0, 2);
  user.userGardenList.back().isCouple = true;
  const auto kept = [&](int copies, const std::vector<int64_t>& givers) {
    return ItemUtil::GetLeftItemOwnerUserId(user, ItemUtil::CreateOwnerItemDataSetList(copies, 1, givers, false));
  };
  EXPECT_EQ(kept(4, {55, 101, 102}), 0);
  EXPECT_EQ(kept(3, {55, 101, 102}), 102);
  EXPECT_EQ(kept(2, {55, 101}), 101);
  EXPECT_EQ(kept(2, {55, 56}), 55);
}

}  // namespace
}  // namespace velmora
