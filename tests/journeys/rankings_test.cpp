#include "records/endpoints/couple.h"
#include "tests/journeys/two_players.h"

namespace velmora {
namespace {

// The task that opens the garden power panel's ranking.
constexpr int64_t kRankingTask = 10040012;

// The power panel's ranking: the daily bonus shows the day's top player, a stand-in of the server, and pays once; the
// reward of one's place pays once, and a second tap of either, greyed or not, pays nothing. The server fails each of
// these requests once on the way, and nothing stays blocked.
TEST(Rankings, TheDailyBonusAndTheRankingRewardPayOnceFromThePowerPanel) {
  DevServer server;
  Player mio(server);
  const int64_t userId = RegisterPastTask(server, mio, "Mio", kRankingTask);
  const auto orbs = [&] { return server.UserData(userId).userCurrency->total(); };

  // The server fails the first call of each of the rankings' requests; the player answers its message and taps again.
  mio.AllowError("The server failed");
  for (const char* path : {"gardenPoint/*", "battle/*", "spotBonus/*", "user/getUserDataProfile"})
    server.RefuseEachPathOnce(path, "The server failed");
  TapThroughFailures(mio, "gpRankingButton", "ranking_dialog", 12);
  // The rows' profiles fail once too: the message's OK asks again, and the tab is drawn.
  AcknowledgeFailures(mio);
  mio.WaitFor("~Momo");
  mio.Shot("journey_ranking_dialog");
  // Whether a badge sits on the corner of the button.
  const auto isMarked = [&](const std::string& button) {
    const auto found = mio.Look(button);
    if (found.empty()) return false;
    const Rect area = found.front().rect;
    return std::ranges::any_of(mio.Look("ranking_dialog/badge"),
                               [&](const Sighting& badge) { return area.Contains(badge.rect.Center()); });
  };
  EXPECT_TRUE(isMarked("dailyBonusButton"));
  EXPECT_TRUE(isMarked("rankingRewardButton"));

  const int before = orbs();
  TapThroughFailures(mio, "dailyBonusButton", "gp_ranking_receive_daily_bonus_dialog");
  EXPECT_TRUE(mio.Sees("gp_ranking_receive_daily_bonus_dialog/~Momo")) << "the top of the day's snapshot";
  mio.Shot("journey_ranking_daily_bonus");
  mio.Tap("gp_ranking_receive_daily_bonus_dialog/closeButton");
  mio.WaitUntilGone("gp_ranking_receive_daily_bonus_dialog");
  const int paid = orbs();
  EXPECT_GT(paid, before);
  EXPECT_EQ(mio.UserData().userCurrency->total(), paid) << "the app counts what the server paid";
  EXPECT_EQ(mio.UserData().userDetail->receivedSpotBonusIdList,
            server.UserData(userId).userDetail->receivedSpotBonusIdList);
  EXPECT_TRUE(mio.Sees("dailyBonusButtonGrayOutPanel"));
  EXPECT_FALSE(isMarked("dailyBonusButton")) << "the day's bonus is taken";
  mio.Tap("dailyBonusButton");
  mio.Advance(2);
  if (mio.Sees("gp_ranking_receive_daily_bonus_dialog")) mio.Tap("gp_ranking_receive_daily_bonus_dialog/closeButton");
  mio.WaitUntilGone("gp_ranking_receive_daily_bonus_dialog");
  EXPECT_EQ(orbs(), paid) << "the day's bonus is paid once";

  TapThroughFailures(mio, "rankingRewardButton", "ranking_receive_ranking_reward_dialog");
  mio.Shot("journey_ranking_reward_receipt");
  mio.Tap("ranking_receive_ranking_reward_dialog/closeButton");
  mio.WaitUntilGone("ranking_receive_ranking_reward_dialog");
  const auto received = server.UserData(userId).userDetail->receivedGPRankingRewardIdList;
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(mio.UserData().userDetail->receivedGPRankingRewardIdList, received);
  EXPECT_TRUE(mio.Sees("rankingRewardButtonGrayOutPanel"));
  EXPECT_FALSE(isMarked("rankingRewardButton")) << "the place's reward is taken";

  // A second claim is refused as any request is that the server will not take: the common error's choice between
  // sending it again, refused again, and the title.
  mio.AllowError("Already received");
  mio.Tap("rankingRewardButton");
  mio.WaitFor("common_dialog");
  mio.Shot("journey_ranking_reward_refused");
  mio.Tap("common_dialog/okButton");
  mio.Advance(2);
  mio.WaitFor("common_dialog");
  mio.Tap("common_dialog/closeButton");
  mio.WaitFor("[TAP_TO_START]", 60);
  EXPECT_EQ(server.UserData(userId).userDetail->receivedGPRankingRewardIdList, received);
  EXPECT_EQ(server.Requests("gardenPoint/receiveRankingReward").size(), 4u);
}

constexpr int64_t kCoupleOfferableTask = 20040018;

// Mio and Ren become a couple; from her own garden the couples' tab shows their pair's row, beside the stand-in couple,
// and offers nobody on it.
TEST(Rankings, TheCouplesTabShowsThePairsOwnRowWithoutOffers) {
  DevServer server;
  Player mio(server);
  const auto [mioId, renId, shared] = PairUp(server, mio, "Mio", nullptr, "Ren", {.tasks = {kRankingTask}});
  server.CompleteTask(renId, kCoupleOfferableTask, shared);
  CoupleOfferApiRequest offer{.shareUserId = mioId, .message = "Be my couple?"};
  offer.userGardenId = shared;
  server.CallAs(renId, offer);
  CoupleAcceptApiRequest accept{.shareUserId = renId, .message = "Yes!"};
  accept.userGardenId = shared;
  server.CallAs(mioId, accept);
  mio.AllowError("PairingDialogUIScript");
  mio.Restart();
  EnterGarden(mio);
  DismissNotices(mio);

  mio.Tap("gpRankingButton");
  mio.WaitFor("ranking_dialog");
  mio.Tap("ranking_dialog/=Couples");
  mio.WaitFor("ranking_scroll_item/=Aoi & Yuto");
  mio.Advance(1);
  mio.Shot("journey_ranking_couples");
  EXPECT_TRUE(mio.Sees("ranking_dialog/=Mio & Ren")) << "the pair's own row names the partner";
  EXPECT_TRUE(mio.Sees("ranking_scroll_item/=Mio & Ren"));
  EXPECT_FALSE(mio.Sees("ranking_scroll_item/offerButton")) << "couples are offered nothing";
  mio.Tap("ranking_dialog/closeButton");
  mio.WaitUntilGone("ranking_dialog");
}

// An offer from a row of the gardens' ranking reaches that player on their own app, who finds it among the offers.
TEST(Rankings, AnOfferFromARowOfTheGardensTabReachesThatPlayer) {
  TwoPlayers pair;
  Player& mio = pair.mio;
  Player& ren = pair.ren;
  DevServer& server = pair.server;
  for (Player* player : {&mio, &ren}) player->AllowError("PairingDialogUIScript");
  pair.PairUp({.tasks = {kMatchingTaskId, kRankingTask}, .matchable = true, .paired = false, .backInGardens = true});

  mio.Tap("gpRankingButton");
  mio.WaitFor("ranking_dialog");
  mio.WaitFor("ranking_scroll_item/=Ren");
  mio.Tap("ranking_scroll_item/offerButton", "=Ren");
  for (int step = 0; step < 5 && server.Requests("pair/offer").empty(); ++step) {
    mio.Advance(2);
    for (const char* answer : {"common_dialog/okButton", "[YES]", "[OK]"}) {
      if (mio.Sees(answer)) {
        mio.Tap(answer);
        break;
      }
    }
  }
  ASSERT_FALSE(server.Requests("pair/offer").empty()) << "the offer was sent";
  mio.Shot("journey_ranking_offer_sent");
  DismissNotices(mio);

  // The news brings Ren's app the offer; a dialog that announces it is closed on the way.
  ren.Advance(5);
  if (ren.Sees("transition_to_matching_dialog")) ren.Tap("transition_to_matching_dialog/closeButton");
  DismissNotices(ren);
  ren.Tap("receivedPairOfferButton");
  ren.WaitFor("matching_received_pair_offer_dialog");
  ren.Advance(1);
  EXPECT_TRUE(ren.Sees("=Mio")) << "the offer comes from Mio";
  ren.Shot("journey_ranking_offer_received");
}

}  // namespace
}  // namespace velmora
