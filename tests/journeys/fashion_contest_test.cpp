// The fashion contest by taps: a player alone votes to the day's limit from the garden's contest button, through a
// failure of each request on the way, and the counts on the screen are the server's.
#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

constexpr int64_t kContestOpenTaskId = 10030012;
constexpr int kVotesPerDay = 10;
constexpr int64_t kNextPair = 3;

TEST(FashionContestJourney, APlayerAloneVotesToTheLimitThroughFailures) {
  DevServer server;
  Player chika{server};
  Register(chika, "Chika");
  const int64_t chikaId = chika.UserData().user->id;
  server.CompleteTask(chikaId, kContestOpenTaskId);
  chika.Restart();
  EnterGarden(chika);
  DismissNotices(chika);
  const int coins = ItemUtil::GetPossessionNum(server.UserData(chikaId), PropertyType::Coin);

  const auto failOnce = [&](const char* path) {
    server.Inject({.path = path});
    chika.AllowError(path);
  };
  const auto retry = [&] {
    chika.WaitFor("common_dialog", 10);
    chika.Tap("common_dialog/okButton");
    chika.Advance(2);
  };
  failOnce("fashionContest/extractUserContestList");
  chika.Tap("fashionContestButton");
  retry();
  chika.WaitFor("#voteLeft", 10);
  EXPECT_EQ(chika.TextOf("voteCountText"), Format("0/{0}", kVotesPerDay));
  chika.Shot("fashion_contest_journey_vote");

  for (int vote = 1; vote <= kVotesPerDay; ++vote) {
    if (vote == 2) failOnce("fashionContest/voteUserContest");
    if (vote == 4) failOnce("fashionContest/extractUserContestList");
    chika.Tap(vote % 2 ? "#voteLeft" : "#voteRight");
    if (vote == 2 || vote == 4) retry();
    chika.Advance(4);
    EXPECT_EQ(chika.TextOf("voteCountText"), Format("{0}/{1}", vote, kVotesPerDay)) << vote;
  }
  chika.WaitFor("[FASHION_CONTEST_NO_REST_VOTE]", 10);
  EXPECT_FALSE(chika.Sees("#voteLeft"));
  chika.Shot("fashion_contest_journey_spent");
  EXPECT_EQ(server.Requests("fashionContest/voteUserContest").size(), static_cast<size_t>(kVotesPerDay + 1));

  // The home shows the ranking, and what the votes earned is what the server holds.
  chika.Tap("contestButton");
  chika.WaitFor("fashion_contest_dialog", 10);
  chika.Advance(2);
  chika.Shot("fashion_contest_journey_home");
  chika.Tap("fashion_contest_dialog/closeButton");
  chika.Advance(1);
  chika.Tap("closeButton");
  chika.Advance(1);
  const int earned = ItemUtil::GetPossessionNum(server.UserData(chikaId), PropertyType::Coin);
  EXPECT_GT(earned, coins);
  EXPECT_EQ(ItemUtil::GetPossessionNum(chika.UserData(), PropertyType::Coin), earned);

  // After a restart the day's votes are still spent.
  chika.Restart();
  EnterGarden(chika);
  DismissNotices(chika);
  chika.Tap("fashionContestButton");
  chika.WaitFor("fashion_contest_dialog", 10);
  EXPECT_FALSE(chika.Sees("#voteLeft"));
}

// The notices of the day, and the surveys that may follow them, answered.
void DismissQueue(Player& player) {
  DismissNotices(player);
  for (int survey = 0; survey < 5; ++survey) {
    player.Advance(2);
    if (!player.Sees("popup_questionnaire_dialog")) break;
    player.Tap("toggle_item");
    player.Tap("popup_questionnaire_dialog/okButton");
    DismissNotices(player);
  }
  DismissNotices(player);
}

// A pair enters the next contest from the dress-up window of their garden; once it runs, the own card boosts it,
// and after its end the results list it and the entrant is paid once.
TEST(FashionContestJourney, APairEntersBoostsAndIsPaidOnce) {
  DevServer server;
  Player aoi{server};
  Player ren{server};
  Register(aoi, "Aoi");
  Register(ren, "Ren");
  const int64_t aoiId = aoi.UserData().user->id;
  const int64_t renId = ren.UserData().user->id;
  for (const int64_t userId : {aoiId, renId}) server.CompleteTask(userId, kContestOpenTaskId);
  const int64_t shared = server.Pair(aoiId, renId);
  const UserAvatarInfo worn = *server.UserData(aoiId).userAvatar;
  aoi.Restart();
  EnterGarden(aoi);
  aoi.Tap("#gardenUIScriptPair1Button");
  aoi.WaitUntilGone("dummy_garden_canvas");
  DismissNotices(aoi);

  server.ClearRequests();
  aoi.Tap("avatarTab");
  aoi.WaitFor("avatar_window/fashionContestEntryButton", 10);
  aoi.Tap("avatar_window/fashionContestEntryButton");
  aoi.WaitFor("fashion_contest_entry_dialog", 10);
  aoi.Advance(2);
  aoi.Shot("fashion_contest_journey_entry");
  aoi.Tap("fashion_contest_entry_dialog/okButton");
  aoi.WaitFor("[ENTRY_FASHION_CONTEST_TEXT]", 20);
  aoi.Tap("common_dialog/okButton");
  EXPECT_EQ(server.Requests("fashionContest/entry").size(), 1u);
  EXPECT_EQ(
      server.Get(Format("contents/thumbnail-data/fashionContest/{0}/{1}/{2}.png", kNextPair, aoiId, shared)).status,
      200);
  EXPECT_EQ(server.UserData(aoiId).userAvatar->topsId, worn.topsId);  // The outfit worn before is put back.

  // The contest starts; the own card shows the entry and a boost spends one ticket.
  UseShippedMaster();
  const FashionContestMB& contest = GetMasterOf<FashionContestMB>().Require(kNextPair);
  server.MoveClock(contest.startDate.AddHours(1) - server.MoveClock({}));
  server.Grant(aoiId, {{.itemType = ItemType::Property, .itemId = int64_t(PropertyType::BoostTicket), .num = 2}});
  aoi.Restart();  // The app comes back to the shared garden.
  EnterGarden(aoi);
  DismissQueue(aoi);
  aoi.Tap("fashionContestButton");
  aoi.WaitFor("contestButton", 20);
  aoi.Tap("contestButton");
  aoi.WaitFor("fashion_contest_dialog/myPointButton", 10);
  aoi.Tap("fashion_contest_dialog/myPointButton");
  aoi.WaitFor("fashion_contest_user_dialog/boostButton", 10);
  aoi.Tap("fashion_contest_user_dialog/boostButton");
  aoi.Advance(2);
  aoi.Shot("fashion_contest_journey_boost");
  EXPECT_EQ(ItemUtil::GetPossessionNum(server.UserData(aoiId), PropertyType::BoostTicket), 1);
  EXPECT_EQ(aoi.TextOf("fashion_contest_user_dialog/boostTicketNumText"), "1");

  // After the end the results list it, and the entrant is paid once.
  const int orbs = server.UserData(aoiId).userCurrency->total();
  server.MoveClock(contest.endDate.AddHours(1) - server.MoveClock({}));
  aoi.Restart();
  EnterGarden(aoi);
  DismissQueue(aoi);
  const int paid = server.UserData(aoiId).userCurrency->total();
  EXPECT_GT(paid, orbs);
  aoi.Tap("fashionContestButton");
  if (aoi.Sees("fashion_contest_award_dialog")) aoi.Tap("fashion_contest_award_dialog/closeButton");
  aoi.WaitFor("fashion_contest_dialog", 20);
  aoi.Tap("[FASHION_CONTEST_TAB_RESULT]");
  EXPECT_TRUE(aoi.Sees(Format("={0}", contest.theme())));
  aoi.Shot("fashion_contest_journey_results");
  aoi.Restart();
  EnterGarden(aoi);
  EXPECT_EQ(server.UserData(aoiId).userCurrency->total(), paid);
}

}  // namespace
}  // namespace velmora
