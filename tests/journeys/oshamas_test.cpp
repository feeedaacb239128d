// The vote event by taps: from the garden's button a player alone lands in the votes that wait, votes, and comes back
// to the event's home, and the counts on the screen are the server's. A player enters late, boosts and looks back on
// the votes, each through a failed request, and once the event is over is shown the result.
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

constexpr int64_t kContestOpenTaskId = 10030012;
constexpr int64_t kStyleVote = 1;

// The guide to voting comes once, over the first vote dialog.
void CloseGuide(Player& player) {
  if (player.Sees("web_view_dialog/closeButton")) player.Tap("web_view_dialog/closeButton");
}

// The home opens on the votes that wait; closing them leads into it.
void OpenHome(Player& player) {
  player.Tap("oshamasButton");
  const auto isHomeOnTop = [&] {
    return player.Sees("oshamas_home_dialog") && !player.Sees("oshamas_vote_dialog") && !player.Sees("web_view_dialog");
  };
  // The vote and its guide open a moment after the home, later on a busy machine: the home must stay on top a while.
  for (int step = 0, quiet = 0; step < 60 && quiet < 3; ++step) {
    quiet = isHomeOnTop() ? quiet + 1 : 0;
    CloseGuide(player);
    if (player.Sees("oshamas_vote_dialog/closeButton")) player.Tap("oshamas_vote_dialog/closeButton");
    player.Advance(0.5);
  }
  player.WaitFor("oshamas_home_dialog/closeButton", 20);
}

TEST(OshamasJourney, TheHomeOpensOnTheVotesThatWait) {
  DevServer server;
  Player mei{server};
  Register(mei, "Mei");
  server.CompleteTask(mei.UserData().user->id, kContestOpenTaskId);
  mei.Restart();
  EnterGarden(mei);
  DismissNotices(mei);

  mei.Tap("oshamasButton");
  mei.WaitFor("oshamas_vote_dialog", 20);
  mei.WaitFor("web_view_dialog", 10);
  mei.Shot("oshamas_journey_vote_guide");
  CloseGuide(mei);
  mei.Advance(2);
  mei.Shot("oshamas_journey_vote");
  const std::string before = mei.TextOf("voteCountText");
  ASSERT_TRUE(mei.Sees("#voteLeft"));
  mei.Tap("#voteLeft");
  mei.Advance(4);
  EXPECT_EQ(server.Requests("oshamas/vote").size(), 1u);
  EXPECT_NE(mei.TextOf("voteCountText"), before);
  mei.Tap("oshamas_vote_dialog/closeButton");
  mei.WaitFor("oshamas_home_dialog", 10);
  mei.Advance(2);
  mei.Shot("oshamas_journey_home");
  mei.Tap("oshamas_home_dialog/closeButton");
  mei.Advance(1);
  EXPECT_FALSE(mei.Sees("oshamas_home_dialog"));
}

TEST(OshamasJourney, AnEntryBoostsAndLooksBackThroughFailuresAndIsShownItsResult) {
  DevServer server;
  Player mei{server};
  Register(mei, "Mei");
  const int64_t meiId = mei.UserData().user->id;
  server.CompleteTask(meiId, kContestOpenTaskId);
  server.Grant(meiId,
               {{.itemType = ItemType::Property, .itemId = int64_t(PropertyType::OshamasBoostTicket1), .num = 1}});
  mei.Restart();
  EnterGarden(mei);
  DismissNotices(mei);
  // Each request below fails once; the retry goes through and nothing stays blocked.
  const auto failOnce = [&](const char* path) {
    server.Inject({.path = path});
    mei.AllowError(path);
  };
  const auto retry = [&] {
    mei.WaitFor("common_dialog", 10);
    mei.Tap("common_dialog/okButton");
    mei.Advance(2);
  };

  // Late entry, from the home through the dress-up window.
  OpenHome(mei);
  mei.Tap("oshamas_home_dialog/entryButton");
  mei.WaitFor("common_dialog", 10);
  mei.Tap("common_dialog/okButton");
  mei.WaitFor("avatar_window/oshamasEntryButton", 20);
  mei.Tap("avatar_window/oshamasEntryButton");
  mei.WaitFor("oshamas_entry_dialog/okButton", 20);
  mei.Advance(1);
  mei.Shot("oshamas_journey_entry");
  failOnce("oshamas/entry");
  mei.Tap("oshamas_entry_dialog/okButton");
  retry();
  mei.WaitFor("[ENTRY_OSHAMAS_TEXT]", 30);
  mei.Tap("common_dialog/okButton");
  ASSERT_EQ(server.Requests("oshamas/entry").size(), 2u);

  mei.Restart();
  EnterGarden(mei);
  DismissNotices(mei);
  OpenHome(mei);
  mei.Tap("oshamas_home_dialog/boostButton");
  mei.WaitFor("oshamas_boost_dialog", 10);
  failOnce("oshamas/useBoostTicket");
  mei.Tap("button", "=Point Boost Ticket (L)");
  retry();
  mei.WaitFor("oshamas_boost_dialog/settingBoostTicketPanel", 20);
  EXPECT_EQ(server.Requests("oshamas/useBoostTicket").size(), 2u);
  const auto tickets = [](const UserDataInfo& data) {
    return ItemUtil::GetPossessionNum(data, PropertyType::OshamasBoostTicket1);
  };
  EXPECT_EQ(tickets(server.UserData(meiId)), 0);
  EXPECT_EQ(tickets(mei.UserData()), 0);
  mei.Shot("oshamas_journey_boost");
  mei.Tap("oshamas_boost_dialog/closeButton");
  mei.Advance(2);

  failOnce("oshamas/getVotedResultHistory");
  mei.Tap("oshamas_home_dialog/votedHistoryButton");
  retry();
  mei.WaitFor("oshamas_voted_result_dialog", 20);
  mei.Advance(1);
  mei.Shot("oshamas_journey_voted_result");
  mei.Tap("oshamas_voted_result_dialog/closeButton");
  mei.Advance(1);
  mei.Tap("oshamas_home_dialog/closeButton");
  mei.Advance(1);

  // The event ends; the next start shows the result once.
  UseShippedMaster();
  const OshamasMB& oshamas = GetMasterOf<OshamasMB>().Require(kStyleVote);
  server.MoveClock(oshamas.aggregateDate.AddHours(1) - server.MoveClock({}));
  mei.Restart();
  // Not the shared step into the garden: it would answer the result's OK with the day's other notices.
  mei.WaitFor("[TAP_TO_START]", 120);
  mei.Tap("[TAP_TO_START]");
  mei.WaitUntilGone("dummy_title_canvas");
  WalkThroughTutorial(mei);
  // Other notices of the day may come first in the queue.
  // Each tap lets time pass, so the result may come up between two of them: it is looked for before every tap.
  const auto isResultUp = [&] { return mei.Sees("oshamas_result_dialog"); };
  for (int step = 0; step < 60 && !isResultUp(); ++step) {
    if (mei.Sees("popup_questionnaire_dialog/okButton")) {
      mei.Tap("toggle_item");
      if (!isResultUp()) mei.Tap("popup_questionnaire_dialog/okButton");
    }
    for (const char* button : {"common_dialog/okButton", "common_receive_dialog/okButton",
                               "login_bonus_dialog/closeButton", "pairing_dialog/closeButton"}) {
      if (!isResultUp() && mei.Sees(button)) mei.Tap(button);
    }
    mei.Advance(0.5);
  }
  mei.WaitFor("oshamas_result_dialog", 30);
  mei.Advance(1);
  mei.Shot("oshamas_journey_result");
  EXPECT_EQ(server.Requests("oshamas/receiveRankingReward").size(), 1u);
  mei.Tap("oshamas_result_dialog/okButton");
  mei.Advance(1);
  EXPECT_FALSE(mei.Sees("oshamas_result_dialog"));
}

}  // namespace
}  // namespace velmora
