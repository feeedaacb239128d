#include "master/constants/shop.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

// Complete the tasks that open the shop and the gacha tab.
constexpr int64_t kLaterTask = 10010004;
constexpr int64_t kShopTask = 10020002;
constexpr int64_t kCloverLane = 1;

class Gacha : public testing::Test {
 protected:
  void SetUp() override {
    Register(mio, "Mio");
    userId = mio.UserData().user->id;
    server.CompleteTask(userId, kLaterTask);
    server.CompleteTask(userId, kShopTask);
    server.Grant(userId, {{.itemType = ItemType::Currency, .itemId = 1, .num = 2000},
                          {.itemType = ItemType::Currency, .itemId = 2, .num = 100}});
    server.FixGachaSeed(20261229);
    mio.Restart();
    EnterGarden(mio);
  }

  UserDataInfo Stored() { return server.UserData(userId); }
  int HeldAvatarEquipment() {
    int held = 0;
    for (const UserAvatarEquipmentInfo& equipment : Stored().userAvatarEquipmentList) held += equipment.num;
    return held;
  }
  int Points() {
    for (const UserGachaPointInfo& point : Stored().userGachaPointList) {
      if (point.gachaBoxId == kCloverLane) return point.num;
    }
    return 0;
  }
  DevServer server;
  Player mio{server};
  int64_t userId = 0;
};

TEST_F(Gacha, ATenDrawTwiceFillsTheBoxAndTheWindowComesBack) {
  mio.Tap("gachaTab");
  mio.WaitFor("gacha_window");
  mio.Advance(1);
  mio.Shot("gacha_journey_window");
  const int orbs = Stored().userCurrency->total();
  const int held = HeldAvatarEquipment();
  server.ClearRequests();

  mio.Tap("=Draw 10");
  mio.WaitFor("[YES]");
  mio.Tap("[YES]");
  mio.WaitFor("reExecuteButton", 60);
  EXPECT_EQ(mio.Look("gachaRewardItem").size(), 10u);
  mio.Shot("gacha_journey_reveal");
  EXPECT_FALSE(mio.Sees("gachaTab"));

  mio.Tap("reExecuteButton");
  mio.WaitFor("reExecuteButton", 60);
  mio.Tap("cancelButton");
  mio.WaitFor("framePanel");
  mio.Advance(2);
  mio.Shot("gacha_journey_back");

  EXPECT_EQ(server.Requests("gacha/draw").size(), 2u);
  EXPECT_EQ(Stored().userCurrency->total(), orbs - 900);
  EXPECT_EQ(HeldAvatarEquipment(), held + 20);
  EXPECT_EQ(Points(), 2 * 10 * ConstGacha::GetGachaPointMultiplyValue());
  EXPECT_EQ(mio.TextOf("gacha_window/pointText"), std::to_string(Points()));
  EXPECT_EQ(mio.TextOf("gacha_window/freeCurrencyText"), std::to_string(Stored().userCurrency->free));
  EXPECT_TRUE(mio.Sees("gachaTab"));
}

TEST_F(Gacha, ADailyOptionDrawnToItsLimitStaysGreyAfterARestart) {
  mio.Tap("gachaTab");
  mio.WaitFor("gacha_window");
  mio.Tap("=1 a day");
  mio.WaitFor("[YES]");
  mio.Tap("[YES]");
  mio.WaitFor("reExecuteButton", 60);
  EXPECT_TRUE(mio.Sees("reExecuteGrayoutPanel"));
  mio.Tap("cancelButton");
  mio.WaitFor("framePanel");
  EXPECT_TRUE(mio.Sees("gacha_execute_button/grayOutPanel"));

  mio.Restart();
  EnterGarden(mio);
  mio.Tap("gachaTab");
  mio.WaitFor("gacha_window");
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("gacha_execute_button/grayOutPanel"));
  EXPECT_EQ(server.Requests("gacha/draw").size(), 1u);
}

}  // namespace
}  // namespace velmora
