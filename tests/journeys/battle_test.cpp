#include "records/endpoints/battle.h"
#include <algorithm>
#include <random>

#include "base/json.h"
#include "base/lists.h"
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

  // Says "Reconnect" to each error dialog on the way, and counts them.
  void Recover() {
    mio.Advance(1);
    while (mio.Sees("=Reconnect")) {
      if (++errors == 1) mio.Shot("battle_failed_request");
      mio.Tap("common_dialog/okButton");
      mio.Advance(3);
    }
  }
  // A refusal may still be on its way when the target shows, and its dialog would cover the target: it is answered
  // first.
  void Step(const std::string& target) {
    for (int second = 0; second < 30; ++second) {
      Recover();
      const std::vector<Sighting> seen = mio.Look(target);
      if (!seen.empty() && seen.front().isReachable) break;
    }
    mio.Tap(target);
  }
  void Await(const std::string& target, double seconds = 30) {
    Recover();
    mio.WaitFor(target, seconds);
  }

  // From the garden to a battle of the apprentice, as far as its outcome dialog.
  void FightTheApprentice() {
    Step("battleButton");
    Await("battle_select_stage_dialog");
    Step("=Meadow Cup");
    Step("=Mio the Apprentice");
    Step("battleStartButton");
    if (mio.Sees("[BATTLE_START_CONFIRM_CONTENT]")) mio.Tap("[YES]");
    Await("battle_select_formation_dialog");
    // The page on secret objes comes once, for the gnome has one.
    mio.Advance(1);
    if (mio.Sees("web_view_dialog")) mio.Tap("web_view_dialog/closeButton");
    Step("autoSelectButton");
    Step("battle_select_formation_dialog/okButton");
    if (mio.Sees("challengeBattleButton")) mio.Tap("challengeBattleButton");
    Await("battle_result_panel/skipButton");
    Step("battle_result_panel/skipButton");
    Await("battle_result_panel/closeButton", 60);
    Step("battle_result_panel/closeButton");
    Await("closeButton");
    Recover();
  }

  // The garden takes taps again, with nothing of the battle left over it.
  void ExpectBackInTheGarden(const std::string& why) {
    EXPECT_FALSE(mio.Sees("battle_result_panel")) << why;
    EXPECT_FALSE(mio.Sees("dummy_battle_canvas")) << why;
    const auto button = mio.Look("battleButton");
    ASSERT_FALSE(button.empty()) << why;
    EXPECT_TRUE(button.front().isReachable) << why;
  }

  DevServer server;
  Player mio{server};
  int64_t userId = 0;
  int errors = 0;
};

// Taps at random among the battle's windows, the battle itself included, and comes back to the garden.
TEST_F(Battle, RandomTapsInTheBattleWindowsNeverStrandThePlayer) {
  Enter();
  std::mt19937 random(7);
  const auto controls = [&] {
    std::vector<Sighting> seen = mio.Look();
    std::erase_if(seen, [](const Sighting& control) {
      const bool isBattles = control.view.starts_with("battle") || control.view.starts_with("common") ||
                             control.view.starts_with("obje_card") || control.view.starts_with("small_icon");
      return !control.takesTaps || !control.isReachable || !isBattles || control.text == "To title";
    });
    return seen;
  };
  mio.Tap("battleButton");
  mio.WaitFor("battle_select_stage_dialog");
  for (int tap = 0; tap < 80 && !HasFailure(); ++tap) {
    auto seen = controls();
    if (seen.empty()) {
      // Back in the garden: in again.
      const auto button = mio.Look("battleButton");
      if (!button.empty() && button.front().isReachable) mio.Tap("battleButton");
      mio.Advance(1);
      continue;
    }
    const Vec2 point = seen[random() % seen.size()].rect.Center();
    mio.Do("tap", {{"target", At(point)}, {"settle", 0.2}});
  }
  mio.Shot("battle_random_end");
  for (int second = 0; second < 120; ++second) {
    for (const char* way : {"battle_result_panel/skipButton", "battle_result_panel/closeButton", "closeButton",
                            "common_dialog/okButton", "common_receive_dialog/okButton", "[NO]"}) {
      for (const Sighting& seen : mio.Look(way)) {
        if (!seen.isReachable) continue;
        const Vec2 point = seen.rect.Center();
        mio.Tap(At(point));
        break;
      }
    }
    const auto button = mio.Look("battleButton");
    if (!button.empty() && button.front().isReachable && !mio.Sees("battle_result_panel")) break;
    mio.Advance(1);
  }
  ExpectBackInTheGarden("after the random taps");
  EXPECT_EQ(mio.UserData().userCurrency->total(), Orbs());
}

class BattleOnAFailingServer : public Battle, public testing::WithParamInterface<const char*> {};

// The request layer offers to reconnect; the flow then goes on where it stopped, and nothing is paid twice.
TEST_P(BattleOnAFailingServer, GoesOnAfterReconnectingAndEndsInTheGarden) {
  Enter();
  const std::string path = GetParam();
  const int orbs = Orbs();
  mio.AllowError("Out of order");
  if (path == "battle/skip") {
    FightTheApprentice();
    Step("closeButton");
    Await("battle_select_stage_dialog", 60);
    Step("=Meadow Cup");
    Step("=Mio the Apprentice");
    server.RefuseNext(path, "Out of order");
    Step("battleSkipButton");
    Step("[YES]");
    Await("common_receive_dialog");
    Step("common_receive_dialog/okButton");
  } else {
    server.RefuseNext(path, "Out of order");
    FightTheApprentice();
    Step("closeButton");
    Await("battle_select_stage_dialog", 60);
    Step("battle_select_stage_dialog/closeButton");
  }
  mio.Advance(3);
  EXPECT_EQ(errors, 1) << path;
  ExpectBackInTheGarden(path);
  EXPECT_EQ(mio.UserData().userCurrency->total(), Orbs()) << path;
  EXPECT_EQ(Orbs(), orbs + 30 + 100) << path << ": the first win and the first to reach it, once";
  const auto battles = Battles();
  EXPECT_TRUE(std::ranges::any_of(battles, [](const UserBattleInfo& battle) {
    return battle.battleStageId == 101 && battle.isFirstRewardItemReceived;
  })) << path;
}

INSTANTIATE_TEST_SUITE_P(Paths, BattleOnAFailingServer,
                         testing::Values("battle/getUserBattleList", "risingPurchase/getHistory", "battle/challenge",
                                         "battle/receiveReward", "battle/skip"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, '/');
                           return name;
                         });

// The own avatar is painted and stands on the screen: the camera looks at the garden about it.
bool SeesOwnAvatar(Player& player) {
  return std::ranges::any_of(player.Look("playerContainer"), [](const Sighting& seen) {
    return seen.isDrawn && Rect{0, 0, kCanvasSize.x, kCanvasSize.y}.Contains(seen.rect.Center());
  });
}

// The battle button looks over the battle spot and the battle itself over its own ground; once the battle and its
// stage selection are closed, the footer's Home tab brings the camera back to the avatar.
TEST_F(Battle, TheHomeTabBringsTheCameraBackFromTheBattle) {
  Enter();
  ASSERT_TRUE(SeesOwnAvatar(mio)) << "the garden starts about the avatar";
  FightTheApprentice();
  for (int second = 0; second < 30 && !mio.Sees("battle_select_stage_dialog"); ++second) {
    for (const Sighting& seen : mio.Look("closeButton")) {
      if (seen.isReachable && !seen.view.starts_with("battle_select_stage")) {
        mio.Tap(At(seen.rect.Center()));
        break;
      }
    }
    Recover();
  }
  mio.WaitFor("battle_select_stage_dialog", 60);
  mio.Tap("battle_select_stage_dialog/closeButton");
  mio.WaitUntilGone("battle_select_stage_dialog");
  ExpectBackInTheGarden("the stage selection is closed");
  mio.Shot("battle_closed");

  mio.Tap("homeTab");
  mio.Advance(1);
  mio.Shot("battle_closed_home");
  EXPECT_TRUE(SeesOwnAvatar(mio)) << "the Home tab leaves the camera away from the avatar";
}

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
  mio.WaitFor("web_view_dialog");
  mio.Shot("battle_journey_secret_page");
  mio.Tap("web_view_dialog/closeButton");
  mio.Tap("autoSelectButton");
  mio.Tap("battle_select_formation_dialog/okButton");
  // The first quests give a third obje, which fills the cup's three slots.
  if (mio.Sees("challengeBattleButton")) mio.Tap("challengeBattleButton");
  mio.WaitFor("battle_result_panel");
  mio.Tap("[BATTLE_SPEED_2]");
  mio.Advance(3);
  mio.Shot("battle_journey_growing");
  mio.WaitFor("battle_result_panel/closeButton", 120);
  mio.Shot("battle_journey_outcome");
  mio.Tap("battle_result_panel/closeButton");
  mio.WaitFor("battle_reward_receive_dialog");
  mio.Shot("battle_journey_won");
  // The stage's own rewards: its first-clear orbs, and not the first-reach orbs that come with them.
  EXPECT_EQ(mio.Look("=Orbs").size(), 1);
  EXPECT_EQ(mio.UserData().userCurrency->total(), Orbs());
  EXPECT_GT(Orbs(), orbs) << "the first win's orbs";

  mio.Tap("nextStageButton");
  mio.WaitFor("battle_next_stage_dialog");
  mio.Tap("battle_next_stage_dialog/battleStartButton");
  mio.WaitFor("battle_result_panel/skipButton");
  mio.Tap("battle_result_panel/skipButton");
  mio.WaitFor("battle_result_panel/closeButton", 60);
  mio.Shot("battle_journey_skipped");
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
  // Both challenges name the formation by the kinds of its objes, the same each time.
  const std::vector<LoggedRequest> challenges = server.Requests("battle/challenge");
  ASSERT_EQ(challenges.size(), 2u);
  const auto first = FromJson<BattleChallengeApiRequest>(challenges[0].body);
  EXPECT_EQ(FromJson<BattleChallengeApiRequest>(challenges[1].body).objeIdList, first.objeIdList);
  ASSERT_FALSE(first.objeIdList.empty());
  const UserDataInfo held = Stored();
  for (const int64_t objeId : first.objeIdList) {
    EXPECT_TRUE(FindBy(held.userObjeList, &UserObjeInfo::objeId, objeId)) << objeId << " is no kind held";
  }
  mio.Tap("=Meadow Cup");
  EXPECT_EQ(mio.Look("battle_stage_scroll_item/clearedImage").size() >= 1, true);
  mio.Tap("battle_select_stage_dialog/closeButton");
  mio.WaitUntilGone("battle_select_stage_dialog");

  // The formation is kept on the device for the next time.
  mio.Restart();
  EnterGarden(mio);
  DismissNotices(mio);
  mio.Tap("battleButton");
  mio.WaitFor("battle_select_stage_dialog");
  mio.Tap("=Meadow Cup");
  mio.Tap("=Mio the Apprentice");
  mio.Tap("battleStartButton");
  mio.WaitFor("battle_select_formation_dialog");
  EXPECT_EQ(mio.TextOf("selectedObjeNumText"), "3/3");
}

}  // namespace
}  // namespace velmora
