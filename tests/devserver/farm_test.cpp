/*
 * Plays one player's farming and shopping through a development server, where planting,
 * fertilizing, harvesting, buying and selling are requests that change what the player holds. Each
 * test gets its own server and player, so nothing carries over between tests. Ripening and the
 * change of day come from moving the server's clock. Balances are read before and after the
 * requests, and the differences are compared with prices and counts that the server or the shop
 * rules report.
 */
#include "records/endpoints/farm.h"

#include <gmock/gmock.h>

#include "base/lists.h"
#include "records/endpoints/shop.h"
#include "rules/item.h"
#include "rules/shop.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int64_t kTomatoSeed = 10130002;
constexpr int64_t kTutorialSeed = 10130003;
constexpr int64_t kTomatoGoods = 1002;
constexpr int64_t kLockedGoods = 1006;
constexpr int64_t kJumboMix = 3;
constexpr int64_t kInstantGrow = 1;

class Farming : public testing::Test {
 protected:
  Farming() { UseShippedMaster(); }

  int Coins() { return ItemUtil::GetPossessionNum(mio.Data(), PropertyType::Coin); }
  UserFarmInfo Plot(int index = 0) { return mio.Data().userFarmList.at(index); }

  // Grants one seed and then builds the request, so merely preparing a planting adds to the
  // player's stock, even when the server goes on to refuse it.
  FarmPlantListApiRequest Planting(int64_t userFarmId, int64_t seedId = kTomatoSeed) {
    server.Grant(mio.id(), {{.itemType = ItemType::Seed, .itemId = seedId, .num = 1}});
    // Read after the grant, because the request names the id of the held row and not the seed's
    // own id, and the row must exist for the lookup to be dereferenced.
    const UserDataInfo data = mio.Data();
    return {.plantSeedSetList = {{FindBy(data.userSeedList, &UserSeedInfo::seedId, seedId)->id, userFarmId}}};
  }

  FarmFertilizeListApiRequest Fertilizing(int64_t fertilizerId) {
    server.Grant(mio.id(), {{.itemType = ItemType::Fertilizer, .itemId = fertilizerId, .num = 1}});
    const UserDataInfo data = mio.Data();
    const int64_t held = FindBy(data.userFertilizerList, &UserFertilizerInfo::fertilizerId, fertilizerId)->id;
    // The target is the first plot, so a test must have planted there before it sends this.
    return {.fertilizeFarmSetList = {{{held}, Plot().id}}};
  }

  DevServer server;
  // Must stay below the server: members are initialized in the order of declaration, and this one
  // calls it.
  ApiUser mio = server.NewUser();
};

TEST_F(Farming, APlotIsHarvestedOnceWhenRipeAndItsCropSellsForDouble) {
  const UserFarmInfo planted = mio.Call(Planting(Plot().id)).userFarmList.at(0);
  // The plot is named twice on purpose. A harvest that paid for each mention would double the
  // count in the picture book, which is checked below.
  const FarmHarvestListApiRequest harvest{.userFarmIdList = {planted.id, planted.id}};
  // Planting has just granted another seed, so the refusal is about the occupied plot and not
  // about an empty stock.
  EXPECT_THAT(mio.RefusalOf(Planting(planted.id)), StartsWith("Farm state is not free"));
  EXPECT_THAT(mio.Call(harvest).rewardItemList, IsEmpty());

  // The duration is in seconds and comes from the planting's answer, so the test holds no growing
  // time of its own.
  server.MoveClock(TimeSpan::FromSeconds(planted.harvestDuration));
  const ItemMI crop = mio.Call(harvest).rewardItemList.at(0);
  EXPECT_EQ(crop.itemId, planted.cropId);
  EXPECT_EQ(crop.num, planted.num);
  EXPECT_EQ(mio.Data().userPicturebookStatusList.at(0).num, planted.num);

  const int before = Coins();
  // Both sales below take one unit from this same row, so the harvest has to leave enough for two.
  const ShopSellSetMI sale{mio.Data().userCropList.at(0).id, ItemType::Crop, 1};
  const int plain = mio.Call(ShopSellApiRequest{.shopSellSetList = {sale}}).rewardItemList.at(0).num;
  mio.Call(ShopSellApiRequest{.shopSellSetList = {sale}, .isDoublePrice = true});
  // One plain sale and one at double price: with a unit price of 10, the coins rise by 10 and then
  // by 20, which is 3 * 10.
  EXPECT_EQ(Coins(), before + 3 * plain);
}

TEST_F(Farming, FertilizersRaiseTheNatureOnceAndCutTheTime) {
  const UserFarmInfo planted = mio.Call(Planting(Plot().id)).userFarmList.at(0);
  EXPECT_GT(mio.Call(Fertilizing(kJumboMix)).userFarmList.at(0).natureSet.big, planted.natureSet.big);
  EXPECT_THAT(mio.RefusalOf(Fertilizing(kJumboMix)), StartsWith("Same fertilizer already used"));
  // The clock has not moved since the planting, so it is the fertilizer alone that ripens the
  // plot.
  mio.Call(Fertilizing(kInstantGrow));
  EXPECT_EQ(Plot().currentState, UserFarmCurrentStateType::WaitingForHarvest);
  EXPECT_THAT(mio.RefusalOf(Fertilizing(kInstantGrow)), StartsWith("Farm state is not farming"));
}

TEST_F(Farming, TheTutorialsPlantingWaitsForItsFertilizerHoweverLongThePlayerReads) {
  mio.Call(Planting(Plot().id, kTutorialSeed));
  server.MoveClock(TimeSpan::FromMinutes(10));
  EXPECT_EQ(Plot().currentState, UserFarmCurrentStateType::Farming);
  mio.Call(Fertilizing(kInstantGrow));
  EXPECT_EQ(Plot().currentState, UserFarmCurrentStateType::WaitingForHarvest);
}

TEST_F(Farming, AStrangersPlotIsOutOfReach) {
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  // The id belongs to a real plot in the other player's data, and the seed is the caller's own, so
  // ownership of the plot is what stands in the way.
  EXPECT_NE(mio.RefusalOf(Planting(ren.Data().userFarmList.at(0).id)), "");
}

TEST_F(Farming, TheShopChecksGoodsNumbersAndFunds) {
  const int before = Coins();
  // The first element spells out std::pair to give the list its type; the plain braces after it
  // convert to that.
  for (const auto& [goods, num] :
       {std::pair{kLockedGoods, 1}, {kTomatoGoods, 0}, {kTomatoGoods, -3}, {kTomatoGoods, 99}}) {
    EXPECT_NE(mio.RefusalOf(ShopBuyApiRequest{.shopItemId = goods, .num = num}), "") << goods << " x" << num;
  }
  EXPECT_EQ(Coins(), before);
  const ShopBuyApiResponse bought = mio.Call(ShopBuyApiRequest{.shopItemId = kTomatoGoods, .num = 2});
  EXPECT_EQ(bought.rewardItemList.at(0).itemId, kTomatoSeed);
  // The answer's coin is the amount spent, so the price need not be repeated here.
  EXPECT_EQ(Coins(), before - bought.coin);
}

// The shop pays what the item box shows: the unit price of a fertilizer, and nothing for a seed, which it refuses to
// take back and leaves held.
TEST_F(Farming, TheShopBuysBackAtTheItemBoxsPricesAndTakesNoSeedBack) {
  server.Grant(mio.id(), {{.itemType = ItemType::Seed, .itemId = kTomatoSeed, .num = 2},
                          {.itemType = ItemType::Fertilizer, .itemId = kJumboMix, .num = 2}});
  // Outlives the two references below, which point into its lists, and keeps the coin balance from
  // before any sale.
  const UserDataInfo before = mio.Data();
  const UserSeedInfo& seed = *FindBy(before.userSeedList, &UserSeedInfo::seedId, kTomatoSeed);
  const UserFertilizerInfo& fertilizer =
      *FindBy(before.userFertilizerList, &UserFertilizerInfo::fertilizerId, kJumboMix);
  ASSERT_EQ(ShopUtil::GetUnitSalePrice(seed), 0);
  // With a price of zero, the last comparison would hold even if the sale paid nothing.
  ASSERT_GT(ShopUtil::GetUnitSalePrice(fertilizer), 0);

  EXPECT_THAT(mio.RefusalOf(ShopSellApiRequest{.shopSellSetList = {{seed.id, ItemType::Seed, 1}}}),
              HasSubstr("Cannot be sold"));
  // A list that holds a seed is refused whole.
  EXPECT_THAT(mio.RefusalOf(ShopSellApiRequest{
                  .shopSellSetList = {{fertilizer.id, ItemType::Fertilizer, 1}, {seed.id, ItemType::Seed, 1}}}),
              HasSubstr("Cannot be sold"));
  EXPECT_EQ(ItemUtil::GetPossessionNum(mio.Data(), ItemType::Seed, kTomatoSeed), 2);
  EXPECT_EQ(Coins(), ItemUtil::GetPossessionNum(before, PropertyType::Coin));

  // Selling both also shows that the refused list above took no fertilizer, although it named one
  // ahead of the seed.
  mio.Call(ShopSellApiRequest{.shopSellSetList = {{fertilizer.id, ItemType::Fertilizer, 2}}});
  EXPECT_EQ(Coins(),
            ItemUtil::GetPossessionNum(before, PropertyType::Coin) + 2 * ShopUtil::GetUnitSalePrice(fertilizer));
}

TEST_F(Farming, RisingPricesStartOverEachDay) {
  server.Grant(mio.id(), {{.itemType = ItemType::Currency, .itemId = 1, .num = 100}});
  const RisingPurchaseBuyApiRequest one{.groupId = RisingPurchaseTableGroupType::Fertilizer};
  EXPECT_EQ(mio.Call(one).orb, 5);
  // The second purchase of the day costs more than the first; after the day has changed, the same
  // request is back at 5.
  EXPECT_EQ(mio.Call(one).orb, 10);
  EXPECT_THAT(mio.RefusalOf(RisingPurchaseBuyApiRequest{.groupId = one.groupId, .num = 500}), HasSubstr("limit"));
  server.MoveClock(TimeSpan::FromDays(1));
  mio.OpenSession();
  EXPECT_EQ(mio.Call(one).orb, 5);
}

}  // namespace
}  // namespace velmora
