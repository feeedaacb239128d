#include "records/endpoints/rush_event.h"

#include "base/lists.h"
#include "records/endpoints/farm.h"
#include "rules/game_calendar.h"
#include "tests/journeys/steps.h"
#include "tests/support/harvests.h"

namespace velmora {
namespace {

constexpr int64_t kRushEvent = 1;
constexpr int64_t kTurnipSeed = 10130001;
constexpr int64_t kTurnipQuest = 10001;
// The task that opens matching, and with it the column of event buttons in the garden.
constexpr int64_t kEventButtonTask = 10030012;

void HarvestTurnipsUntilTheQuestIsDone(DevServer& server, int64_t userId) {
  HarvestUntilTheQuestIsDone(server, userId, kTurnipSeed, kTurnipQuest);
}

// A quest received during the rush puts Mio in a group of stand-ins and counts there; once the group's time is up the
// event button shows the result, and its reward is paid once. The server fails the first call of each request of the
// quests and the rush, and nothing stays blocked.
TEST(RushEvents, AQuestReceivedJoinsAGroupWhoseResultPaysOnce) {
  DevServer server;
  Player mio(server);
  const int64_t userId = RegisterPastTask(server, mio, "Mio", kEventButtonTask);
  HarvestTurnipsUntilTheQuestIsDone(server, userId);
  ComeBackToTheApp(mio);

  // From here on the server fails the first call of each request of the quests and the rush; the player says OK and
  // taps again.
  mio.AllowError("The server failed");
  for (const char* path : {"quest/*", "rushEvent/*"}) server.RefuseEachPathOnce(path, "The server failed");
  TapThroughFailures(mio, "questButton", "quest_dialog");
  // The first quest received has its tutorial, over the rewards.
  TapThroughFailures(
      mio, [&] { mio.Tap("quest_scroll_item/[REWARD_RECEIVE]", "=Harvest 10 turnips"); }, "tutorial_screen");
  WalkThroughTutorial(mio);
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.WaitUntilGone("common_receive_dialog");
  // The joined notice waits in the queue of notices until the quests are closed.
  mio.Advance(1);
  if (!mio.Sees("rush_event_entered_dialog")) mio.Tap("quest_dialog/closeButton");
  mio.WaitFor("rush_event_entered_dialog");
  mio.Shot("journey_rush_joined");
  mio.Tap("rush_event_entered_dialog/closeButton");
  mio.WaitUntilGone("rush_event_entered_dialog");
  DismissNotices(mio);
  if (mio.Sees("quest_dialog")) mio.Tap("quest_dialog/closeButton");
  mio.WaitUntilGone("quest_dialog");

  const auto status = server.CallAs(userId, RushEventGetStatusApiRequest{.rushEventId = kRushEvent});
  ASSERT_TRUE(status.isJoining) << "in a group";
  const int64_t groupId = status.groupId;
  TapThroughFailures(mio, "rushEventButton", "rush_event_dialog");
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("rush_event_dialog/pointSpawnPanel"));
  EXPECT_TRUE(mio.Sees("rush_event_dialog/myScrollItem"));
  const auto ranking = server.CallAs(userId, RushEventGetRankingApiRequest{.groupId = groupId}).rankingInfo.value();
  const auto* own = FindBy(ranking.rankingUserList, &RushEventRankingUserInfo::userId, userId);
  ASSERT_NE(own, nullptr);
  EXPECT_GT(own->point, 0) << "the quest that joined counts";
  EXPECT_TRUE(mio.Sees(Format("rush_event_dialog/={0}", own->point))) << "the app shows the group's points";
  mio.Shot("journey_rush_group");
  // How to play opens the rules of the rush.
  mio.Tap("rush_event_dialog/playRuleButton");
  mio.WaitFor("web_view_dialog");
  mio.Advance(1);
  EXPECT_TRUE(mio.Sees("~How the quest rush works"));
  mio.Tap("web_view_dialog/closeButton");
  mio.WaitUntilGone("web_view_dialog");
  mio.Tap("rush_event_dialog/closeButton");
  mio.WaitUntilGone("rush_event_dialog");

  // Past the group's end the queue of notices shows the result at the next start.
  server.MoveClock(TimeSpan::FromHours(2));
  const auto orbs = [&] { return server.UserData(userId).userCurrency->total(); };
  const int before = orbs();
  mio.Restart();
  mio.WaitFor("[TAP_TO_START]", 120);
  mio.Tap("[TAP_TO_START]");
  mio.WaitUntilGone("dummy_title_canvas");
  for (int round = 0; round < 10 && !mio.Sees("rush_event_dialog/resultPanel"); ++round) {
    mio.Advance(2);
    if (mio.Sees("popup_questionnaire_dialog")) {
      mio.Tap("=Gardening");
      mio.Tap("popup_questionnaire_dialog/okButton");
    }
    if (!mio.Sees("rush_event_dialog") && mio.Sees("[OK]")) mio.Tap("[OK]");
  }
  mio.WaitFor("rush_event_dialog/resultPanel");
  mio.Shot("journey_rush_result");
  // The first try of the reward fails; the message's Reconnect tries again, and that pays.
  mio.Tap("rush_event_dialog/closeButton");
  mio.Advance(2);
  EXPECT_GE(AcknowledgeFailures(mio), 1);
  mio.WaitFor("common_receive_dialog");
  mio.Tap("common_receive_dialog/okButton");
  mio.WaitUntilGone("common_receive_dialog");
  EXPECT_EQ(server.Requests("rushEvent/receiveRankingReward").size(), 2u) << "once failed, once paid";
  const int paid = orbs();
  EXPECT_EQ(mio.UserData().userCurrency->total(), paid) << "the app counts what the server paid";
  EXPECT_GT(paid, before);
  EXPECT_EQ(
      server.CallAs(userId, RushEventGetStatusApiRequest{.rushEventId = kRushEvent}).receivableRankingRewardGroupIdList,
      std::vector<int64_t>{})
      << "group " << groupId << " is paid";

  mio.SaveSettings();
  mio.Restart();
  EnterGarden(mio);
  mio.Advance(3);
  EXPECT_FALSE(mio.Sees("rush_event_dialog")) << "the result shows once";
  EXPECT_EQ(orbs(), paid) << "paid once";
}

}  // namespace
}  // namespace velmora
