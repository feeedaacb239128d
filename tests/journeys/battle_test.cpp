#include "server/records/endpoints/battle.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

constexpr int64_t kBattleOpenTask = 10060001;
constexpr int64_t kGnome = 300001;
constexpr int64_t kFrog = 300002;

class Battle : public testing::Test {
 protected:
  void Enter() {
    Register(mio, "Mio");
    userId = mio.UserData().user->id;
    server.CompleteTask(userId, kBattleOpenTask);
    server.Grant(userId, {{.itemType = ItemType::Obje, .itemId = kGnome, .num = 1},
                          {.itemType = ItemType::Obje, .itemId = kFrog, .num = 1}});
    mio.Restart();
    EnterGarden(mio);
    DismissNotices(mio);
  }

  UserDataInfo Stored() { return server.UserData(userId); }
  int Orbs() { return Stored().userCurrency->total(); }
  std::vector<UserBattleInfo> Battles() {
    return server.CallAs(userId, BattleGetUserBattleListApiRequest{}).userBattleList;
  }

  DevServer server;
  Player mio{server};
  int64_t userId = 0;
};

TEST_F(Battle, AFreeFirstWinPaysItsOrbsAndTheNextStageFollowsInTheSameScene) {
  Enter();
  const int orbs = Orbs();
  mio.Tap("battleButton");
  mio.WaitFor("battle_select_stage_dialog");
  mio.Shot("battle_journey_stages");
  mio.Tap("=Meadow Cup");
  mio.Tap("=Mio the Apprentice");
  mio.Tap("battleStartButton");
  mio.WaitFor("battle_select_formation_dialog");
  mio.Tap("autoSelectButton");
  mio.Tap("battle_select_formation_dialog/okButton");
  // The first quests give a third obje, which fills the cup's three slots.
  if (mio.Sees("challengeBattleButton")) mio.Tap("challengeBattleButton");
  mio.WaitFor("battle_result_panel");
  mio.Tap("speedToggle");
  mio.Shot("battle_journey_growing");
  mio.WaitFor("battle_result_panel/closeButton", 120);
  mio.Shot("battle_journey_outcome");
  mio.Tap("battle_result_panel/closeButton");
  mio.WaitFor("battle_reward_receive_dialog");
  mio.Shot("battle_journey_won");
  EXPECT_EQ(mio.UserData().userCurrency->total(), Orbs());
  EXPECT_GT(Orbs(), orbs) << "the first win's orbs";

  mio.Tap("nextStageButton");
  mio.WaitFor("battle_next_stage_dialog");
  mio.Tap("battle_next_stage_dialog/battleStartButton");
  mio.WaitFor("battle_result_panel/skipButton");
  mio.Tap("battle_result_panel/skipButton");
  mio.WaitFor("battle_result_panel/closeButton", 60);
  mio.Tap("battle_result_panel/closeButton");
  mio.WaitFor("[RETRY]");
  mio.Shot("battle_journey_second");
  mio.Tap("closeButton");
  mio.WaitFor("battle_select_stage_dialog", 60);
  const auto battles = Battles();
  ASSERT_FALSE(battles.empty());
  EXPECT_TRUE(std::ranges::any_of(battles, [](const UserBattleInfo& battle) {
    return battle.battleStageId == 101 && battle.isFirstRewardItemReceived;
  }));
  mio.Tap("=Meadow Cup");
  EXPECT_EQ(mio.Look("battle_stage_scroll_item/clearedImage").size() >= 1, true);
  mio.Tap("battle_select_stage_dialog/closeButton");
  mio.WaitUntilGone("battle_select_stage_dialog");
  mio.Tap("battleButton");
  mio.WaitFor("battle_select_stage_dialog");
}

}  // namespace
}  // namespace velmora
