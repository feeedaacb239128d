// What newcomers met in their first hour on the ways to what they lacked: the speed-up fertilizer that the offer after
// planting buys for the plots without one; the harvest festival that their first harvest has points in; and a red
// obje's drops, from the level-up's shortcut to the fruit seeds.
#include "base/format.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

constexpr int64_t kShopTask = 10020002;
constexpr int64_t kObjeGachaTask = 10030003;  // The obje gacha opens here, and red objes come from it.
constexpr int64_t kMushroomSeed = 10130005;
constexpr int64_t kTomatoSeed = 10130002;
constexpr int64_t kFestival = 1;
constexpr int64_t kHoneyOrchardObje = 300005;  // A red obje.
constexpr int kInstantGrowOfTheDaysFirst = 5;
constexpr int kGrapeSeedPrice = 600;

int Orbs(DevServer& server, int64_t userId) { return server.UserData(userId).userCurrency->total(); }

// Mio, in Japanese, plants mushrooms on all her plots with a speed-up fertilizer fewer than plots: the offer prices
// the one she lacks, and its price is what she pays.
TEST(FirstHour, TheSpeedUpOfferPricesTheFertilizerThatIsMissingAndChargesThatPrice) {
  DevServer server;
  Player mio(server, {.language = "ja"});
  Register(mio, "美緒", "");
  const int64_t mioId = mio.UserData().user->id;
  server.CompleteTask(mioId, kShopTask);
  server.Grant(mioId, {{.itemType = ItemType::Seed, .itemId = kMushroomSeed, .num = 9}});
  mio.Restart();
  EnterGarden(mio);
  DismissNotices(mio);
  const int plots = static_cast<int>(server.UserData(mioId).userFarmList.size());
  const int held = ItemUtil::GetPossessionNum(server.UserData(mioId), ItemType::Fertilizer, 1);
  ASSERT_LT(held, plots) << "the newcomer holds a speed-up fertilizer for every plot";

  mio.Tap(Plot(mio, 1));
  mio.Tap("plantAllToggle");
  mio.Tap("=きのこ");
  mio.Tap("seed_dialog/button", "=キノコのタネ");
  mio.WaitFor("confirmed_mach_fertilizer_use_dialog");
  mio.Advance(1);
  mio.Shot("first_hour/speed_up_offer_prices_the_missing");
  EXPECT_EQ(mio.TextOf("ownedNumText"), Format("{0}", held));
  EXPECT_EQ(mio.TextOf("useNumText"), Format("{0}", plots));
  EXPECT_EQ(mio.TextOf("costText"), Format("{0}", kInstantGrowOfTheDaysFirst))
      << "the fertilizer that is missing is offered for nothing";

  const int orbs = Orbs(server, mioId);
  mio.Tap("useButton");
  mio.Advance(3);
  EXPECT_EQ(Orbs(server, mioId), orbs - kInstantGrowOfTheDaysFirst);
  for (const UserFarmInfo& plot : server.UserData(mioId).userFarmList) {
    EXPECT_FALSE(plot.usedFertilizerIdList.empty()) << "plot " << plot.slotNumber << " was not sped up";
  }
}

// 建宏, in traditional Chinese, harvests his first crop in the tutorial while the harvest festival runs: its points
// set the festival's table up in his garden at once, though the tasks have not led him there, and it opens the
// festival. Later he draws a red obje before he has any red drops; the shortcut of its level-up takes him to the fruit
// seeds, where grapes are sold; he plants them, and their harvest brings red drops.
TEST(FirstHour, TheFirstHarvestsPointsShowTheRunningFestivalAndARedDropsShortcutLeadsToSeedsForSale) {
  DevServer server;
  Player jianHong(server, {.language = "zh-TW"});
  Register(jianHong, "建宏");
  const int64_t userId = jianHong.UserData().user->id;
  DismissNotices(jianHong);
  ASSERT_FALSE(jianHong.Look("GardenCollectionEventProperty").empty())
      << "no table of the running festival in the garden after the first harvest's points";
  DragToTheMiddle(jianHong, "GardenCollectionEventProperty");
  jianHong.Shot("first_hour/festival_table_after_the_first_points");
  jianHong.Tap("GardenCollectionEventProperty");
  jianHong.WaitFor("collection_event_home_dialog");
  jianHong.Advance(1);
  jianHong.Shot("first_hour/festival_home");
  jianHong.Tap("collection_event_home_dialog/closeButton");
  jianHong.WaitUntilGone("collection_event_home_dialog");

  server.CompleteTask(userId, kObjeGachaTask);
  server.Grant(
      userId,
      {{.itemType = ItemType::Obje, .itemId = kHoneyOrchardObje, .num = 1},
       {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Coin), .num = kGrapeSeedPrice}});
  jianHong.Restart();
  EnterGarden(jianHong);
  DismissNotices(jianHong);
  jianHong.Tap("objeBoxTab");
  jianHong.WaitFor("obje_box_window/objeList");
  jianHong.Tap(Format("&IconImage/Obje/{0}/Card/first", kHoneyOrchardObje));
  jianHong.WaitFor("obje_detail_window/levelUpButton");
  jianHong.Advance(1);
  jianHong.Shot("first_hour/red_obje_without_drops");
  jianHong.Tap("medium_long_icon_item/iconButton",
               Format("&IconImage/Property/{0}", static_cast<int>(PropertyType::DropRedS)));
  jianHong.WaitFor("seed_dialog");
  jianHong.Advance(1);
  jianHong.Shot("first_hour/red_drops_shortcut_to_fruit_seeds");
  EXPECT_FALSE(jianHong.Sees("[NO_SEEDS]")) << "the shortcut leads to fruit seeds that cannot be had";
  ASSERT_TRUE(jianHong.Sees("=葡萄種子"));
  const auto coins = [&] { return ItemUtil::GetPossessionNum(server.UserData(userId), PropertyType::Coin); };
  const int before = coins();
  jianHong.Tap("seed_dialog/button", "=葡萄種子");
  jianHong.WaitUntilGone("seed_dialog");
  jianHong.Advance(2);
  EXPECT_EQ(coins(), before - kGrapeSeedPrice) << "the grapes were not bought";
  // Grapes take four hours; the offer to speed them up is declined.
  if (jianHong.Sees("confirmed_mach_fertilizer_use_dialog")) {
    jianHong.Tap("confirmed_mach_fertilizer_use_dialog/closeButton");
    jianHong.WaitUntilGone("confirmed_mach_fertilizer_use_dialog");
  }

  // Back from the obje box, which the shortcut returns to, the grapes' harvest brings red drops.
  jianHong.WaitFor("obje_box_window");
  jianHong.Tap("obje_box_window/closeButton");
  jianHong.WaitUntilGone("obje_box_window");
  server.MoveClock(TimeSpan::FromHours(5));
  jianHong.Raise("pause");
  jianHong.Raise("resume");
  jianHong.Advance(2);
  // The camera stays on the plot that the shortcut led to.
  jianHong.Drag({Plot(jianHong, 1), Plot(jianHong, 2)});
  for (int step = 0; step < 20; ++step) {
    jianHong.Advance(2);
    if (jianHong.Sees("new_item_get_panel/okButton")) {
      jianHong.Tap("new_item_get_panel/okButton");
    } else if (jianHong.Sees("crop_dialog/okButton")) {
      jianHong.Shot("first_hour/grape_harvest");
      jianHong.Tap("crop_dialog/okButton");
    } else if (jianHong.Sees("crop_all_dialog/okButton")) {
      jianHong.Tap("crop_all_dialog/okButton");
    } else {
      break;
    }
  }
  EXPECT_GT(ItemUtil::GetPossessionNum(server.UserData(userId), PropertyType::DropRedS), 0)
      << "the fruit that the shortcut leads to brings no red drop";
}

// Mio came the day before the festival; once it runs, her next harvest earns its first points, and the festival's table
// stands in her garden as the harvest's dialog closes, without waiting for a task or a start of the app.
TEST(FirstHour, TheFirstPointsOfAFestivalThatBeganMeanwhileSetItsTableUpAtOnce) {
  DevServer server;
  server.SetEventPhase("collectionEvent", kFestival, devserver::EventPhase::Entry);
  Player mio(server);
  Register(mio, "Mio");
  const int64_t userId = mio.UserData().user->id;
  server.Grant(userId, {{.itemType = ItemType::Seed, .itemId = kTomatoSeed, .num = 9}});
  server.SetEventPhase("collectionEvent", kFestival, devserver::EventPhase::Running);
  mio.Restart();
  EnterGarden(mio);
  DismissNotices(mio);
  ASSERT_TRUE(mio.Look("GardenCollectionEventProperty").empty()) << "the table stands before any point";

  HarvestTomatoes(server, mio);
  mio.Advance(2);
  ASSERT_FALSE(mio.Look("GardenCollectionEventProperty").empty()) << "the first points left the table out";
  DragToTheMiddle(mio, "GardenCollectionEventProperty");
  mio.Tap("GardenCollectionEventProperty");
  mio.WaitFor("collection_event_home_dialog");
}

}  // namespace
}  // namespace velmora
