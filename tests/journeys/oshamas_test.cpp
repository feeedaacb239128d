// The vote event by taps: from the garden's button a player alone lands in the votes that wait, votes, and comes back
// to the event's home, and the counts on the screen are the server's.
#include "tests/journeys/steps.h"

namespace velmora {
namespace {

constexpr int64_t kContestOpenTaskId = 10030012;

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

}  // namespace
}  // namespace velmora
