// The fashion contest by taps: a player alone votes to the day's limit from the garden's contest button, through a
// failure of each request on the way, and the counts on the screen are the server's.
#include "base/lists.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

constexpr int64_t kContestOpenTaskId = 10030012;
constexpr int kVotesPerDay = 10;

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

}  // namespace
}  // namespace velmora
