// What the shop lists and what its goods cost.
#include "features/shop/shop_state.h"

#include <gmock/gmock.h>

#include "master/master_record.h"
#include "rules/shop.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using enum RisingPurchaseTableGroupType;

class ShopStateTest : public testing::Test {
 protected:
  // The optional parts of the user data must be filled before a test writes through them with the
  // arrow. A new fixture is built for each test, so changes to data don't carry over.
  ShopStateTest() {
    UseShippedMaster();
    data.userDetail.emplace();
    data.userCurrency.emplace();
    data.user.emplace();
  }

  // Replaces the whole VIP table, so a test must list every level it relies on, level 0 included.
  void SetVipRows(std::vector<std::pair<int, int>> levelsAndOrbs) {
    std::vector<VipBonusMB> rows;
    for (const auto& [level, orbs] : levelsAndOrbs) rows.push_back({.id = level + 1, .level = level, .orbNum = orbs});
    MasterRecord::SetMasterOf<VipBonusMB>(std::move(rows));
  }

  UserDataInfo data;
};

// The rows are given out of order and with a foreign group between them, so the prices hold only
// if tiers are picked by group and taken by rising count.
TEST_F(ShopStateTest, TierPricesFollowTheCountOfEachPurchaseAndEndAtTheLastTier) {
  MasterRecord::SetMasterOf<RisingPurchaseTableMB>({
      {.id = 2, .groupId = Fertilizer, .price = 20, .count = 10},
      {.id = 1, .groupId = Fertilizer, .price = 10, .count = 5},
      {.id = 3, .groupId = Coin, .price = 99, .count = 100},
  });
  struct Case {
    int purchased, num, total;
  };
  // A tier's count is the last purchase it covers, not its size. With 4 bought, the fifth costs 10
  // and the next two 20 each, 50 in all; with 9 bought, only the tenth has a price, and anything
  // past it adds nothing.
  for (const Case& c : {Case{4, 3, 50}, Case{0, 1, 10}, Case{0, 0, 0}, Case{9, 3, 20}, Case{12, 2, 0}}) {
    EXPECT_EQ(ShopState::GetTierTotalPrice(Fertilizer, c.purchased, c.num), c.total)
        << c.purchased << " bought, " << c.num << " more";
  }
  // Within the limit and what is held: 4 bought, 40 held pays for 10 + 20 but not a third.
  EXPECT_EQ(ShopState::GetTierMaxBuyNum(Fertilizer, 4, 20, 40), 2);
  // A limit of 6 less 4 bought leaves 2, however much is held.
  EXPECT_EQ(ShopState::GetTierMaxBuyNum(Fertilizer, 4, 6, 1000), 2);
  EXPECT_EQ(ShopState::GetTierMaxBuyNum(Fertilizer, 4, 4, 1000), 0);
  // The fifth purchase costs 10, so 5 held buys none.
  EXPECT_EQ(ShopState::GetTierMaxBuyNum(Fertilizer, 4, 20, 5), 0);
}

TEST_F(ShopStateTest, TheVipLevelAndItsBarFollowThePaidOrbs) {
  SetVipRows({{0, 0}, {1, 100}, {2, 400}});
  struct Case {
    int paid, level;
    std::optional<int> remaining;
    float fill;
  };
  // Reaching a threshold exactly gives the level and starts an empty bar: 100 orbs are level 1
  // with 300 to go. At 250 the bar is half full, 150 of the 300 between levels. At the last level
  // nothing remains and the bar stays full.
  for (const Case& c : {Case{0, 0, 100, 0}, Case{50, 0, 50, 0.5f}, Case{100, 1, 300, 0}, Case{250, 1, 150, 0.5f},
                        Case{400, 2, std::nullopt, 1}, Case{5000, 2, std::nullopt, 1}}) {
    EXPECT_EQ(ShopUtil::GetVipLevel(c.paid), c.level) << c.paid;
    data.userCurrency->totalPaidUntilNow = c.paid;
    data.userDetail->vipLevel = c.level;
    const ShopState::VipProgress progress = ShopState::GetVipProgress(data);
    EXPECT_EQ(progress.remainingOrbs, c.remaining) << c.paid;
    EXPECT_FLOAT_EQ(progress.fill, c.fill) << c.paid;
  }
}

TEST_F(ShopStateTest, GoodsBoughtUpForGoodLeaveTheirTabAndOthersMoveBehind) {
  const ShopItemMB* vipSet = GetMasterOf<ShopItemMB>().Get(6001);
  ASSERT_TRUE(vipSet);
  data.userDetail->vipLevel = 10;  // Each VIP set asks for its level.
  const PlayerState player{data};
  const auto ids = [&](const ShopUtil::PurchaseHistory& history, bool sorts) {
    std::vector<int64_t> found;
    for (const ShopItemMB* row : ShopState::GetTabRows(player, vipSet->tabType, history, sorts))
      found.push_back(row->id);
    return found;
  };
  const std::vector<int64_t> all = ids({}, true);
  ASSERT_THAT(all, testing::Contains(6001));
  // One purchase uses up this set for good, so its row is dropped even though sorting is on.
  EXPECT_THAT(ids({{6001, 1}}, true), testing::Not(testing::Contains(6001)));

  const ShopItemMB* daily = GetMasterOf<ShopItemMB>().Find([](const ShopItemMB& row) {
    return row.limitType == ShopItemLimitType::InADay && row.tabType == ShopTabType::Daily;
  });
  ASSERT_TRUE(daily);
  const auto idsOf = [&](const ShopUtil::PurchaseHistory& history, bool sorts) {
    std::vector<int64_t> found;
    for (const ShopItemMB* row : ShopState::GetTabRows(player, ShopTabType::Daily, history, sorts))
      found.push_back(row->id);
    return found;
  };
  // A daily item bought to its limit keeps its row, since it can be bought again another day.
  // Sorting moves it last; without sorting it stays in front.
  const std::vector<int64_t> sorted = idsOf({{daily->id, daily->limitTimes}}, true);
  const std::vector<int64_t> unsorted = idsOf({{daily->id, daily->limitTimes}}, false);
  EXPECT_EQ(unsorted.front(), daily->id);
  EXPECT_THAT(sorted, testing::Contains(daily->id));
  EXPECT_EQ(sorted.size(), unsorted.size());
  EXPECT_EQ(sorted.back(), daily->id);
}

}  // namespace
}  // namespace velmora
