/*
 * Checks how many fertilizers a set of plots still needs, what the missing ones cost, in which
 * order they go on and on which plots they may be used, and then the quality bar and the buying of
 * seeds to plant again. Most tests start from Holding, which puts the shipped master in use and
 * builds a player with the given stock. Needs are counted per plot from what it has already had,
 * and the stock is then taken off to give what must be bought. Ids of fertilizers and ids of the
 * player's held entries are different numbers, and the functions under test take one or the other.
 */
#include "rules/fertilizer.h"

#include <gmock/gmock.h>

#include "rules/farm_growth.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using namespace FarmUtil;
using testing::ElementsAre;
using testing::IsEmpty;

// Of the shipped pack: one that may be used twice and cuts time, and two with an effect each.
constexpr int64_t kQuickGrow = 2;
constexpr int64_t kJumboMix = 3;
constexpr int64_t kLuckyMixForOrbs = 6;

// A held entry's id is 100 plus the fertilizer's, so 102 is the player's stock of fertilizer 2.
// Keeping the two apart makes a mix-up of ids show in the tests.
UserDataInfo Holding(std::map<int64_t, int> counts) {
  UseShippedMaster();
  UserDataInfo data;
  for (const auto [fertilizerId, num] : counts) {
    UserFertilizerInfo& held = data.userFertilizerList.emplace_back();
    held.id = 100 + fertilizerId;
    held.fertilizerId = fertilizerId;
    held.num = num;
  }
  return data;
}

const UserFarmList kTreatedAndFresh{{.id = 1, .usedFertilizerIdList = {kQuickGrow, kJumboMix}}, {.id = 2}};

// Fertilizer 2 may go on the treated plot once more and on the fresh one, so two are needed, one
// is held and one is missing. Fertilizer 3 is needed on the fresh plot only, and fertilizer 6 on
// both.
TEST(Fertilizers, WhatIsMissingCountsRepeatsOnlyWhereTheyAreAllowed) {
  const auto missing = CreateNeedBuyShopDataSetList(Holding({{kQuickGrow, 1}}),
                                                    {kQuickGrow, kJumboMix, kLuckyMixForOrbs}, kTreatedAndFresh);
  EXPECT_THAT(missing, ElementsAre(FertilizerDataSet{kQuickGrow, 2002, 1}, FertilizerDataSet{kJumboMix, 2003, 1},
                                   FertilizerDataSet{kLuckyMixForOrbs, 2006, 2}));
  EXPECT_EQ(missing[0].GetTotalCoinPrice(), 60);
  EXPECT_EQ(missing[2].GetTotalCoinPrice(), 0);
  // Two held cover both plots, and a fertilizer of which nothing is missing gets no entry at all,
  // not one with a count of 0.
  EXPECT_THAT(CreateNeedBuyShopDataSetList(Holding({{kQuickGrow, 2}}), {kQuickGrow}, kTreatedAndFresh), IsEmpty());
}

// A fertilizer that the master does not know allows no repeat: a plot that had it needs no more, and there is no shop
// row to buy it from.
TEST(Fertilizers, OneTheMasterLacksIsNeededOnEveryPlotThatHadItNot) {
  constexpr int64_t kUnknown = 9999;
  UseShippedMaster();
  const UserFarmList farms{{.id = 1, .usedFertilizerIdList = {kUnknown}}, {.id = 2}, {.id = 3}};
  // The first function counts what the plots need whatever is held, the second takes off the
  // stock. With nothing held both give 2, for plots 2 and 3, and the shop id stays 0.
  EXPECT_THAT(CreateNeedUsedShopDataSetList({kUnknown}, farms), ElementsAre(FertilizerDataSet{kUnknown, 0, 2}));
  EXPECT_THAT(CreateNeedBuyShopDataSetList(Holding({}), {kUnknown}, farms),
              ElementsAre(FertilizerDataSet{kUnknown, 0, 2}));
}

// The ids passed in are those of held entries. The first plot has already had fertilizer 3 and
// gets 102 alone; the second gets 103 before 102, although 102 was asked for first.
TEST(Fertilizers, ThoseThatCutTimeGoOnLast) {
  const auto sets =
      CreateFertilizeFarmSetList(Holding({{kQuickGrow, 2}, {kJumboMix, 1}}), kTreatedAndFresh, {102, 103});
  EXPECT_THAT(sets.at(0).userFertilizerIdList, ElementsAre(102));
  EXPECT_THAT(sets.at(1).userFertilizerIdList, ElementsAre(103, 102));
}

TEST(Fertilizers, TheSpeedUpOfferClimbsThePriceLadderWithinTheLimit) {
  UseShippedMaster();
  // Three to a purchase; the first of a day costs 5 and the next two 10 each.
  EXPECT_EQ(PlanMachFertilizerOrder(7, 0, 0).value().purchases, 3);
  // Seven at three to a purchase round up to three purchases: 5 + 10 + 10 = 25.
  EXPECT_EQ(PlanMachFertilizerOrder(7, 0, 0).value().orbs, 25);
  // Needing nothing is an order of zero purchases even when the day's limit is used up, whereas
  // needing one then gives no order at all. Callers must tell the two apart.
  EXPECT_EQ(PlanMachFertilizerOrder(0, 99, 0).value().purchases, 0);
  EXPECT_FALSE(PlanMachFertilizerOrder(1, 99, 0));
}

TEST(Fertilizers, TheSpeedUpOfferTakesTheLadderByItsCountsNotByTheTablesOrder) {
  UseShippedMaster();
  using enum RisingPurchaseTableGroupType;
  const std::vector<ItemMI> three{{.itemType = ItemType::Fertilizer, .itemId = 1, .num = 3}};
  // A row's count is the last purchase of the day that it prices, not how many it covers: 0 for
  // the first, 10 for the second and third, 30 for the fourth and fifth. Three purchases cost 0 +
  // 10 + 10 = 20; read in table order they would start at 30.
  MasterRecord::SetMasterOf<RisingPurchaseTableMB>(
      {{.id = 1, .groupId = Fertilizer, .itemList = three, .price = 30, .count = 5},
       {.id = 2, .groupId = Fertilizer, .itemList = three, .price = 0, .count = 1},
       {.id = 3, .groupId = Fertilizer, .itemList = three, .price = 10, .count = 3}});
  // The first purchase is on the row of count 1, the second and third on that of count 3.
  const auto order = PlanMachFertilizerOrder(7, 0, 0).value();
  EXPECT_EQ(order.purchases, 3);
  EXPECT_EQ(order.orbs, 20);
  // Two purchases are already made, so the single one needed is the third, still at 10.
  EXPECT_EQ(PlanMachFertilizerOrder(3, 2, 1).value().orbs, 10);
}

TEST(Fertilizers, GoOnlyOnGrowingPlotsAndOnTheTutorialsPlotOnlyTheSpeedUpOne) {
  constexpr int64_t kMach = 1;
  constexpr int64_t kTutorialSeed = 10130003;
  const UserDataInfo data = Holding({{kMach, 1}, {kQuickGrow, 1}});
  const DateTime now = QenEnv::Now();
  // The same now is used for planting and for the check, which keeps the boundary exact: planted
  // 60 seconds ago with a duration of 60 is already ripe, though the stored state still says
  // Farming.
  const UserFarmInfo growing{
      .currentState = UserFarmCurrentStateType::Farming, .plantTime = now, .harvestDuration = 60};
  UserFarmInfo ripe = growing;
  ripe.plantTime = now.AddSeconds(-60);
  // Copied from the ripe plot, so its time is up as well, and still the speed-up fertilizer may go
  // on it.
  UserFarmInfo tutorial = ripe;
  tutorial.seedId = kTutorialSeed;
  const struct {
    UserFarmList plots;
    std::vector<int64_t> userFertilizerIds;
    bool isUsable;
  } cases[] = {
      {{growing}, {100 + kQuickGrow, 100 + kMach}, true},
      {{growing, ripe}, {100 + kQuickGrow}, false},
      {{growing, UserFarmInfo{}}, {100 + kQuickGrow}, false},
      {{}, {100 + kQuickGrow}, false},
      {{growing}, {}, true},
      {{tutorial}, {100 + kMach}, true},
      {{tutorial, growing}, {100 + kQuickGrow}, false},
  };
  // One unfit plot bars the whole set. No plots at all is refused, while no fertilizers on a
  // growing plot is accepted.
  for (const auto& c : cases) {
    EXPECT_EQ(CanUseFertilizerList(data, c.plots, c.userFertilizerIds, now), c.isUsable)
        << c.plots.size() << " plots, " << c.userFertilizerIds.size() << " fertilizers";
  }
}

TEST(Farms, TheQualityBarGivesEachGradeAQuarter) {
  // A and S share the threshold 40, so that quarter has no width and 40 jumps straight to 0.75.
  // Elsewhere the bar runs evenly within a grade: 15 is halfway from 10 to 20, which gives 0.125,
  // and 70 is halfway from 40 to 100, which gives 0.875.
  const QualitySetMI thresholds{.c = 10, .b = 20, .a = 40, .s = 40, .ss = 100};
  const std::pair<int, float> cases[] = {{0, 0}, {15, 0.125f}, {30, 0.375f}, {40, 0.75f}, {70, 0.875f}, {100, 1}};
  for (const auto& [value, bar] : cases) EXPECT_FLOAT_EQ(CalculateProgressBarValue(thresholds, value), bar) << value;
}

// Planting again needs the seeds held, or every missing one sold and paid for out of a Coin record.
TEST(Farms, PlantingAgainBuysOnlyWhatASeedShopSellsAndTheCoinsCover) {
  struct Case {
    const char* name;
    std::vector<SeedDataSet> seeds;
    std::optional<int> coins;  // Absent: no Coin record at all.
    bool canReplant;
  };
  // A negative buyNum means more seeds are held than needed, and such a seed neither costs nor
  // refunds anything: in the mixed case only 2 x 50 = 100 is due. Once a seed is missing a Coin
  // record must exist, even if the price is 0.
  const Case cases[] = {
      {"all held, no coins", {{.seedId = 1, .shopId = 0, .buyNum = -2}}, std::nullopt, true},
      {"missing one not sold", {{.seedId = 1, .shopId = 0, .buyNum = 1, .price = 0}}, 500, false},
      {"coins exactly the price", {{.seedId = 1, .shopId = 7, .buyNum = 1, .price = 100}}, 100, true},
      {"one coin short", {{.seedId = 1, .shopId = 7, .buyNum = 1, .price = 100}}, 99, false},
      {"held ones cost nothing",
       {{.seedId = 1, .shopId = 7, .buyNum = -3, .price = 100}, {.seedId = 2, .shopId = 8, .buyNum = 2, .price = 50}},
       100,
       true},
      {"free seed, no Coin record", {{.seedId = 1, .shopId = 7, .buyNum = 1, .price = 0}}, std::nullopt, false},
      {"free seed, empty Coin record", {{.seedId = 1, .shopId = 7, .buyNum = 1, .price = 0}}, 0, true},
  };
  UseShippedMaster();
  for (const Case& c : cases) {
    UserDataInfo data;
    // This asks whether a count was given, not whether it is above 0, so a count of 0 still
    // creates a Coin record. The two free-seed cases differ in just that.
    if (c.coins) {
      UserPropertyInfo& coin = data.userPropertyList.emplace_back();
      coin.propertyId = PropertyType::Coin;
      coin.num = *c.coins;
    }
    EXPECT_EQ(CanReplant(data, c.seeds), c.canReplant) << c.name;
  }
}

}  // namespace
}  // namespace velmora
