// A call whose answer comes too late is offered again with "Try again?". Its first sending may have been applied in
// the meantime, and the second must not apply it again: the player pays once, holds what was bought once, and sees
// what the server holds.
#include "rules/item.h"
#include "tests/journeys/steps.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

// Complete the tasks that open the shop and the gacha tab.
constexpr int64_t kLaterTask = 10010004;
constexpr int64_t kShopTask = 10020002;

// A registered player in the garden, with the shop and the gacha open, coins and orbs.
int64_t EnterWithShopOpen(DevServer& server, Player& player) {
  UseShippedMaster();
  Register(player, "Mio");
  const int64_t userId = player.UserData().user->id;
  server.CompleteTask(userId, kLaterTask);
  server.CompleteTask(userId, kShopTask);
  server.Grant(userId, {{.itemType = ItemType::Property, .itemId = 1, .num = 20000},
                        {.itemType = ItemType::Currency, .itemId = 1, .num = 2000}});
  server.FixGachaSeed(20261229);
  player.Restart();
  EnterGarden(player);
  return userId;
}

// The server applies the call that `tap` sends at once, and holds its answer back until the app has given up on it;
// the player says Yes to "Try again?".
void TimeOutAndTryAgain(DevServer& server, Player& player, const std::string& path, const std::string& tap,
                        const std::string& shotName) {
  server.Inject({.path = path, .kind = FaultKind::LateAnswer});
  player.Tap(tap);
  player.Hurry(32);
  player.WaitFor("~Try again?");
  EXPECT_TRUE(player.Sees("~The server took too long to answer."));
  player.Shot(shotName);
  server.ClearFaults();
  player.Tap("[YES]");
}

int AvatarEquipmentHeld(const UserDataInfo& data) {
  int held = 0;
  for (const UserAvatarEquipmentInfo& equipment : data.userAvatarEquipmentList) held += equipment.num;
  return held;
}

TEST(Trust, APurchaseTriedAgainAfterATimeOutIsPaidOnce) {
  DevServer server;
  Player mio{server};
  const int64_t userId = EnterWithShopOpen(server, mio);
  const auto coins = [&] { return ItemUtil::GetPossessionNum(server.UserData(userId), PropertyType::Coin); };
  const int coinsBefore = coins();

  mio.Tap("shopButton");
  mio.WaitFor("shop_dialog");
  mio.Tap("[SHOP_TAB_ORB]");
  mio.Tap("property_scroll_item/button", "=x100");
  mio.WaitFor("buy_item_dialog");
  TimeOutAndTryAgain(server, mio, "shop/buy", "buy_item_dialog/buyButton", "trust_retry_purchase_time_out");
  mio.WaitFor("common_receive_dialog", 60);
  mio.Tap("common_receive_dialog/okButton");
  for (const char* dialog : {"vip_up_dialog/nextButton", "next_vip_up_dialog/closeButton"}) {
    mio.WaitFor(dialog);
    mio.Tap(dialog);
  }
  mio.Advance(1);
  mio.Shot("trust_retry_purchase_after");

  EXPECT_EQ(server.Requests("shop/buy").size(), 2u);
  const UserDataInfo stored = server.UserData(userId);
  EXPECT_EQ(coins(), coinsBefore - 1000);
  EXPECT_EQ(stored.userCurrency->paid, 100);
  EXPECT_EQ(mio.TextOf("shop_dialog/paidCurrencyText"), "100");
  const UserDataInfo held = mio.UserData();
  EXPECT_EQ(ItemUtil::GetPossessionNum(held, PropertyType::Coin), coinsBefore - 1000);
  EXPECT_EQ(ToJson(held.userCurrency), ToJson(stored.userCurrency));
}

TEST(Trust, AGachaDrawTriedAgainAfterATimeOutIsPaidAndGivenOnce) {
  DevServer server;
  Player mio{server};
  const int64_t userId = EnterWithShopOpen(server, mio);
  const UserDataInfo before = server.UserData(userId);

  mio.Tap("gachaTab");
  mio.WaitFor("gacha_window");
  mio.Tap("=Draw 10");
  mio.WaitFor("[YES]");
  TimeOutAndTryAgain(server, mio, "gacha/draw", "[YES]", "trust_retry_gacha_time_out");
  mio.WaitFor("reExecuteButton", 60);
  EXPECT_EQ(mio.Look("gachaRewardItem").size(), 10u);
  mio.Tap("cancelButton");
  mio.WaitFor("framePanel");
  mio.Advance(2);
  mio.Shot("trust_retry_gacha_after");

  EXPECT_EQ(server.Requests("gacha/draw").size(), 2u);
  const UserDataInfo stored = server.UserData(userId);
  EXPECT_EQ(stored.userCurrency->total(), before.userCurrency->total() - 450);
  EXPECT_EQ(AvatarEquipmentHeld(stored), AvatarEquipmentHeld(before) + 10);
  EXPECT_EQ(mio.TextOf("gacha_window/freeCurrencyText"), std::to_string(stored.userCurrency->free));
  const UserDataInfo held = mio.UserData();
  EXPECT_EQ(ToJson(held.userCurrency), ToJson(stored.userCurrency));
  EXPECT_EQ(AvatarEquipmentHeld(held), AvatarEquipmentHeld(stored));
}

}  // namespace
}  // namespace velmora
