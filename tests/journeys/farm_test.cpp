/*
 * Plays the farm by taps and strokes against a development server and checks the outcome mostly in
 * the server's own records. A shared fixture registers a player, seeds the account and supplies
 * the gestures, while its readers fetch the server's user data anew at each call. The tests chain
 * planting, fertilizing, watering, harvesting and selling, so each step relies on the state left
 * by the one before. A parameterised variant refuses one server call along that chain, then
 * compares the app's copy of coins, seeds and crops with the server's.
 */
#include "base/json.h"
#include "base/lists.h"
#include "records/endpoints/shop.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

constexpr int64_t kTomatoSeed = 10130002;
// Coins for one seed. The planting test computes its expected balance from it, so it must agree
// with the price the server charges.
constexpr int kTomatoPrice = 20;
// Completes the tasks that open selling.
constexpr int64_t kLaterTask = 10010004;
constexpr int64_t kShopTask = 10020002;
constexpr int64_t kMushroomSeed = 10130005;

class Farm : public testing::Test {
 protected:
  // The task and the seed are given on the server, behind the app's back, so the restart comes
  // last to let the app start from them. The single seed matters: planting every plot then has to
  // buy the rest.
  Farm() {
    Register(mio, "Mio");
    _userId = mio.UserData().user->id;
    server.CompleteTask(_userId, kLaterTask);
    server.Grant(_userId, {{.itemType = ItemType::Seed, .itemId = kTomatoSeed, .num = 1}});
    Restart();
  }

  void Restart() {
    mio.Restart();
    EnterGarden(mio);
  }

  // One drag across the plots does the work of many taps. The same gesture waters dry plots and
  // harvests ripe ones, so what it does depends on how much time has passed before it.
  void Stroke() { mio.Drag({Plot(mio, 3), Plot(mio, 2), Plot(mio, 1), Plot(mio, 4)}); }

  // Plants every plot from the dialog of plot 1, which must be empty for the seed dialog to open.
  // Seeds the player lacks are bought on the way.
  void PlantTomatoes() {
    mio.Tap(Plot(mio, 1));
    mio.Tap("plantAllToggle");
    mio.Shot("farm_seeds");
    mio.Tap("seed_dialog/button", "=Tomato Seeds");
    mio.Advance(1);
  }

  // Moves only the server's clock; the pause and resume then make the app come back to the changed
  // time, as after a spell in the background.
  void LetPass(int seconds) {
    server.MoveClock(TimeSpan::FromSeconds(seconds));
    mio.Raise("pause");
    mio.Raise("resume");
    mio.Advance(2);
  }

  // Looks at each new crop in turn.
  int AdmireNewCrops() {
    int count = 0;
    // The first wait lets a harvest finish before the panel is looked for, and the shorter one
    // lets the next panel follow. Returns 0 when no panel appears, so it also serves harvests
    // without new crops.
    for (mio.Advance(3); mio.Sees("new_item_get_panel"); mio.Advance(2), ++count) {
      mio.Shot("farm_new_crop");
      mio.Tap("new_item_get_panel/okButton");
    }
    return count;
  }

  UserDataInfo Stored() { return server.UserData(_userId); }
  int Coins() { return ItemUtil::GetPossessionNum(Stored(), PropertyType::Coin); }
  // Leaves out only empty plots, so ripe ones awaiting harvest still count as growing.
  std::vector<UserFarmInfo> Growing() {
    return Filter<UserFarmInfo>(Stored().userFarmList, [](const UserFarmInfo& plot) {
      return plot.currentState != UserFarmCurrentStateType::None;
    });
  }

  // Declared before the player, which is built on it and must be destroyed first.
  DevServer server;
  Player mio{server};

 private:
  int64_t _userId = 0;
};

TEST_F(Farm, FromSeedToSaleAndAgain) {
  const int plots = static_cast<int>(Stored().userFarmList.size());
  const int coins = Coins();
  PlantTomatoes();
  ASSERT_EQ(Growing().size(), plots);
  // One seed was granted, so one plot costs nothing: with four plots, three seeds are bought for
  // 60 coins.
  EXPECT_EQ(Coins(), coins - (plots - 1) * kTomatoPrice);

  mio.Tap(Plot(mio, 1));
  mio.Shot("farm_window");
  mio.Tap("fertilizerButton");
  mio.Shot("farm_fertilizers");
  mio.Tap("[FERTILIZER_TAB_MY_SET]");
  mio.Tap("editButton", "~1");
  mio.Tap("=Jumbo Mix");
  mio.Tap("=Dewy Mix");
  mio.Shot("farm_set_box");
  mio.Tap("fertilizer_my_set_box_dialog/okButton");
  mio.Shot("farm_sets");
  mio.Tap("[FERTILIZER_TAB_SINGLE]");
  mio.Tap("fertilizer_dialog/button", "=Jumbo Mix");
  mio.Advance(1);
  EXPECT_EQ(Growing().front().usedFertilizerIdList.size(), 1);

  // One second beyond the watering period, so that the plots are dry again.
  LetPass(Growing().back().waterDuration + 1);
  mio.Shot("farm_dry");
  mio.Tap("farm1");
  mio.Advance(1);
  EXPECT_EQ(Growing().front().sprinkleWaterNum, 1);
  // A tap waters its own plot alone.
  EXPECT_THAT(Map(server.Requests("farm/sprinkleWater"), &LoggedRequest::path),
              testing::ElementsAre("farm/sprinkleWater"));
  Stroke();
  mio.Advance(1);
  EXPECT_EQ(Growing().back().sprinkleWaterNum, 1);

  LetPass(3600);
  mio.Shot("farm_ripe");
  // Counted before the stroke, since the harvest empties the plots. Each distinct crop should
  // bring one panel.
  const size_t kinds = DistinctBy(Map(Growing(), &UserFarmInfo::cropId)).size();
  Stroke();
  // The first full harvest raises the player to level 2, which is told once the new crops have been looked at and the
  // harvest's dialog has closed, over none of them.
  mio.WaitFor("new_item_get_panel");
  EXPECT_FALSE(mio.Sees("level_up_toast_item"));
  EXPECT_EQ(AdmireNewCrops(), kinds);
  mio.Shot("farm_harvest_all");
  EXPECT_FALSE(mio.Sees("level_up_toast_item"));
  mio.Tap("seedButton");
  mio.WaitFor("level_up_toast_item", 3);
  mio.Shot("farm_level_up");
  ASSERT_EQ(Growing().size(), plots);

  Restart();
  LetPass(3600);
  mio.Tap(Plot(mio, 2));
  AdmireNewCrops();
  mio.Shot("farm_harvest");
  const int before = Coins();
  mio.Tap("sellButton");
  mio.Shot("farm_sell");
  const int price = std::stoi(mio.TextOf("priceText"));
  mio.Tap("doublePriceSellButton");
  mio.Advance(1);
  mio.Shot("farm_sold");
  // The label shows the plain price and the button pays it twice: a label of 150 adds 300 coins.
  EXPECT_EQ(Coins(), before + 2 * price);
  EXPECT_THAT(mio.ClippedTexts(), testing::IsEmpty());
}

TEST_F(Farm, ASetBuysWhatIsMissingAndGoesOnEveryPlot) {
  constexpr int kSetPrice = 80;
  server.Grant(Stored().user->id,
               {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = 500}});
  PlantTomatoes();
  mio.Tap(Plot(mio, 1));
  mio.Tap("fertilizerButton");
  mio.Tap("useAllToggle");
  mio.Tap("[FERTILIZER_TAB_MY_SET]");
  mio.Tap("editButton", "=Set 1");
  mio.Tap("=Jumbo Mix");
  mio.Tap("=Dewy Mix");
  mio.Tap("fertilizer_my_set_box_dialog/okButton");
  mio.Shot("farm_set_for_all");
  const int coins = Coins();
  mio.Tap("fertilizer_my_set_scroll_item/button", "=Set 1");
  mio.Advance(2);
  // The set is paid for per plot: four growing plots would cost 320 coins, which the granted 500
  // helps to cover.
  EXPECT_EQ(Coins(), coins - kSetPrice * std::ssize(Growing()));
  for (const UserFarmInfo& plot : Growing()) EXPECT_EQ(plot.usedFertilizerIdList.size(), 2);
}

// A set lacking a fertilizer that the shop sells only for orbs leads to the shop, where its price shows; the set
// spends nothing and goes on no plot meanwhile.
TEST_F(Farm, ASetLackingAFertilizerSoldForOrbsLeadsToTheShop) {
  PlantTomatoes();
  mio.Tap(Plot(mio, 1));
  mio.Tap("fertilizerButton");
  mio.Tap("[FERTILIZER_TAB_MY_SET]");
  mio.Tap("editButton", "=Set 1");
  mio.Tap("=Lucky Mix");
  mio.Tap("=Jumbo Mix");
  mio.Tap("fertilizer_my_set_box_dialog/okButton");
  // Forgets the requests made while planting, so that a purchase of seeds is not taken for one
  // made by the set.
  server.ClearRequests();
  mio.Tap("fertilizer_my_set_scroll_item/button", "=Set 1");
  mio.WaitFor("shop_dialog");
  mio.Shot("farm_set_to_shop");
  EXPECT_THAT(server.Requests("shop/buy"), testing::IsEmpty());
  EXPECT_THAT(server.Requests("farm/fertilizeList"), testing::IsEmpty());
  for (const UserFarmInfo& plot : Growing()) EXPECT_THAT(plot.usedFertilizerIdList, testing::IsEmpty());
}

TEST_F(Farm, ASlowCropIsSpedUpOnOfferAndSoldAllAtOnce) {
  const int64_t userId = Stored().user->id;
  server.CompleteTask(userId, kShopTask);
  server.Grant(userId, {{.itemType = ItemType::Seed, .itemId = kMushroomSeed, .num = 9}});
  Restart();
  DismissNotices(mio);
  mio.Tap(Plot(mio, 1));
  mio.Tap("plantAllToggle");
  mio.Tap("=Mushrooms");
  mio.Tap("seed_dialog/button", "=Mushroom Seeds");
  mio.WaitFor("confirmed_mach_fertilizer_use_dialog");
  mio.Advance(1);
  mio.Shot("farm_speed_up");
  mio.Tap("useButton");
  mio.Advance(3);
  EXPECT_EQ(server.Requests("risingPurchase/buy").size(), 1);

  // No time is let pass here: the crops can be harvested at once only because the offer was
  // accepted.
  Stroke();
  AdmireNewCrops();
  const int coins = Coins();
  mio.Tap("sellButton");
  mio.Shot("farm_sell_all");
  const int price = std::stoi(mio.TextOf("priceText"));
  mio.Tap("doublePriceSellButton");
  mio.Advance(1);
  EXPECT_EQ(Coins(), coins + 2 * price);
}

TEST_F(Farm, TooFewCoinsGiveANoticeAndNoRequest) {
  // Spends down to fewer than 40 coins, enough for one more seed at most. The loop ends only
  // because each purchase lowers the balance.
  while (Coins() >= 2 * kTomatoPrice)
    server.CallAs(Stored().user->id, [] {
      ShopBuyApiRequest turnips;
      turnips.shopItemId = 1001;
      turnips.num = 3;
      return turnips;
    }());
  Restart();
  server.ClearRequests();
  PlantTomatoes();
  mio.WaitFor("[ALL_SEEDS_PLANT_FAILURE_REASON_2]");
  EXPECT_THAT(server.Requests("shop/"), testing::IsEmpty());
}

class FarmOnAFailingServer : public Farm, public testing::WithParamInterface<const char*> {};

TEST_P(FarmOnAFailingServer, StaysUsableAndInStep) {
  // Set before the first step, the refusal waits for whichever step first makes that call. With
  // farm/harvestList, planting, fertilizing and watering go through and the fourth step meets it.
  server.RefuseNext(GetParam(), "Out of order");
  mio.AllowError("Out of order");  // A refused call is logged with the server's words.
  const std::function<void()> loop[] = {
      [this] { PlantTomatoes(); },
      [this] {
        mio.Tap(Plot(mio, 1));
        mio.Tap("fertilizerButton");
        mio.Tap("fertilizer_dialog/button", "=Jumbo Mix");
      },
      [this] {
        LetPass(Growing().back().waterDuration + 1);
        Stroke();
      },
      [this] {
        LetPass(3600);
        Stroke();
      },
      [this] {
        AdmireNewCrops();
        mio.Tap("sellButton");
        mio.Tap("doublePriceSellButton");
      },
  };
  for (const auto& step : loop) {
    step();
    mio.Advance(2);
    if (mio.Sees("common_dialog")) break;
  }
  // Also fails the test when all steps ran and no refusal was ever shown.
  mio.WaitFor("common_dialog");
  mio.Tap(mio.Sees("=To title") ? "=To title" : "common_dialog/okButton");
  mio.Advance(3);
  if (mio.Sees("dummy_title_canvas")) EnterGarden(mio);
  DismissNotices(mio);

  const UserDataInfo held = mio.UserData();
  EXPECT_EQ(ItemUtil::GetPossessionNum(held, PropertyType::Coin), Coins());
  EXPECT_EQ(ItemUtil::GetPossessionNum(held, ItemType::Seed, kTomatoSeed),
            ItemUtil::GetPossessionNum(Stored(), ItemType::Seed, kTomatoSeed));
  // Compares the counts in list order, so both sides must hold the crops in the same order.
  EXPECT_EQ(Map(held.userCropList, &UserCropInfo::num), Map(Stored().userCropList, &UserCropInfo::num));
  LetPass(3600);
  // What the tap should open follows from the server: a harvest if anything is still planted,
  // otherwise the seed dialog. This counts on all plots being planted and harvested together, as
  // only plot 1 is tapped.
  const bool isRipe = !Growing().empty();
  mio.Tap(Plot(mio, 1));
  mio.WaitFor(isRipe ? "new_item_get_panel" : "seed_dialog");
}

// Each path must be one the steps really call. Watering is listed as sprinkleWaterList because the
// steps stroke, whereas a tap on one plot calls sprinkleWater.
INSTANTIATE_TEST_SUITE_P(At, FarmOnAFailingServer,
                         testing::Values("shop/buy", "farm/plantList", "farm/fertilizeList", "farm/sprinkleWaterList",
                                         "farm/harvestList", "shop/sell"));

}  // namespace
}  // namespace velmora
