#include "tests/journeys/steps.h"

namespace velmora {
namespace {

// The task that opens the garden power panel's ranking.
constexpr int64_t kRankingTask = 10040012;

// The power panel's ranking: the reward of one's place pays once, and a second tap, greyed or not, pays nothing.
TEST(Rankings, TheRankingRewardPaysOnceFromThePowerPanel) {
  DevServer server;
  Player mio(server);
  Register(mio, "Mio");
  const int64_t userId = mio.UserData().user->id;
  server.CompleteTask(userId, kRankingTask);
  mio.Restart();
  EnterGarden(mio);

  mio.Tap("gpRankingButton");
  mio.WaitFor("ranking_dialog");
  mio.Shot("journey_ranking_dialog");
  mio.Tap("rankingRewardButton");
  mio.WaitFor("ranking_receive_ranking_reward_dialog");
  mio.Shot("journey_ranking_reward_receipt");
  mio.Tap("ranking_receive_ranking_reward_dialog/closeButton");
  mio.WaitUntilGone("ranking_receive_ranking_reward_dialog");
  EXPECT_EQ(server.UserData(userId).userDetail->receivedGPRankingRewardIdList, std::vector<int64_t>{7});
  EXPECT_TRUE(mio.Sees("rankingRewardButtonGrayOutPanel"));

  mio.AllowError("Already received");
  mio.Tap("rankingRewardButton");
  mio.WaitFor("common_dialog");
  mio.Tap("common_dialog/okButton");
  mio.WaitUntilGone("common_dialog");
  EXPECT_EQ(server.UserData(userId).userDetail->receivedGPRankingRewardIdList, std::vector<int64_t>{7});
  mio.Tap("ranking_dialog/closeButton");
  mio.WaitUntilGone("ranking_dialog");
}

}  // namespace
}  // namespace velmora
