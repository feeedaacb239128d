// The fashion contest by taps: a player alone votes to the day's limit from the garden's contest button, through a
// failure of each request on the way, and the counts on the screen are the server's.
#include "records/endpoints/fashion_contest.h"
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

// The count of the day's votes, once the vote has landed.
void ExpectCounted(Player& player, int vote) {
  player.Advance(4);
  EXPECT_EQ(player.TextOf("voteCountText"), Format("{0}/{1}", vote, kVotesPerDay)) << vote;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The reward of a vote with the majority comes, stays and fades below the instruction line, clear of it.
void ExpectTheRewardClearOfTheInstruction(Player& player) {
  int seen = 0;
  for (int step = 0; step < 60; ++step) {
    const std::vector<Sighting> plate = player.Look("fashion_contest_receive_reward_toast_item/plate");
    const std::vector<Sighting> line = player.Look("upperInfoText");
    if (!plate.empty() && !line.empty()) {
      ++seen;
      EXPECT_FALSE(Overlap(plate.front().rect, line.front().rect)) << "the reward over the instruction, frame " << step;
    }
    if (seen == 1 || seen == 5) player.Shot(Format("fashion_contest_journey_reward_{0}", seen));
    player.Advance(0.1);
  }
  // The toast's animations run in real time, and on a loaded machine a look takes longer than the tenth of a second
  // between looks, so only a few of them may find it: enough to have seen it clear of the line while it shows.
  EXPECT_GE(seen, 3) << "the first vote, with the majority, shows its reward";
}

TEST(FashionContestJourney, APlayerAloneVotesToTheLimitThroughFailures) {
  DevServer server;
  Player chika{server};
  const int64_t chikaId = RegisterPastTask(server, chika, "Chika", kContestOpenTaskId);
  DismissNotices(chika);
  const int coins = ItemUtil::GetPossessionNum(server.UserData(chikaId), PropertyType::Coin);

  FailOnce(server, chika, "fashionContest/extractUserContestList");
  chika.Tap("fashionContestButton");
  RetryAfterError(chika);
  chika.WaitFor("#voteLeft", 10);
  EXPECT_EQ(chika.TextOf("voteCountText"), Format("0/{0}", kVotesPerDay));
  chika.Shot("fashion_contest_journey_vote");

  CastVotes(
      server, chika, kVotesPerDay,
      {{2, "fashionContest/voteUserContest"}, {4, "fashionContest/extractUserContestList"}},
      [&](int vote) {
        chika.Tap(vote % 2 ? "#voteLeft" : "#voteRight");
        if (vote == 1) ExpectTheRewardClearOfTheInstruction(chika);
      },
      [&](int vote) { ExpectCounted(chika, vote); });
  chika.WaitFor("[FASHION_CONTEST_NO_REST_VOTE]", 10);
  EXPECT_FALSE(chika.Sees("#voteLeft"));
  chika.Shot("fashion_contest_journey_spent");
  EXPECT_EQ(server.Requests("fashionContest/voteUserContest").size(), static_cast<size_t>(kVotesPerDay + 1));

  // The home shows the ranking, and what the votes earned is what the server holds.
  chika.Tap("contestButton");
  chika.WaitFor("fashion_contest_dialog", 10);
  chika.Advance(2);
  chika.Shot("fashion_contest_journey_home");
  // The next contest is for pairs: a player without a partner is told that one is needed, not to set a gender.
  chika.Tap("[FASHION_CONTEST_TAB_NEXT]");
  chika.WaitFor("fashion_contest_dialog/[FASHION_CONTEST_ENTRY_CONDITION_TEXT_5]", 10);
  EXPECT_FALSE(chika.Sees("fashion_contest_dialog/[FASHION_CONTEST_ENTRY_CONDITION_TEXT_1]"));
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

// From a restart of the app to its garden, with the day's notices and surveys answered.
void StartAgainPastTheQueue(Player& player) {
  player.Restart();
  EnterGarden(player);
  DismissQueue(player);
}

// The pair on top or below whose names are shown.
std::string PairCardOf(Player& player, const std::string& names) {
  const auto label = player.Look(Format("={0}", names));
  if (label.empty()) return {};
  const auto top = player.Look("#voteTop");
  const Vec2 centre = label.front().rect.Center();
  return !top.empty() && top.front().rect.Contains(centre) ? "#voteTop" : "#voteBottom";
}

// A pair enters the next contest from the dress-up window of their garden. Once it runs, a third player votes on it
// to the day's limit; the pair's card shows the points and the voter, a boost spends one ticket and counts down, and
// after the end the results list the contest and the entrant is paid once. Each of the contest's requests fails once
// on the way, and after a restart the screen shows what the server holds.
TEST(FashionContestJourney, APairIsEnteredVotedOnBoostedAndPaidOnce) {
  DevServer server;
  Player aoi{server};
  const auto [aoiId, renId, shared] = PairUp(server, aoi, "Aoi", nullptr, "Ren", {.tasks = {kContestOpenTaskId}});
  const UserAvatarInfo worn = *server.UserData(aoiId).userAvatar;
  aoi.Restart();
  EnterGarden(aoi);
  aoi.Tap("#gardenUIScriptPair1Button");
  aoi.WaitUntilGone("dummy_garden_canvas");
  DismissNotices(aoi);

  server.ClearRequests();
  aoi.Tap("avatarTab");
  aoi.WaitFor("avatar_window/fashionContestEntryButton", 10);
  FailOnce(server, aoi, "fashionContest/getDetail");
  aoi.Tap("avatar_window/fashionContestEntryButton");
  RetryAfterError(aoi);
  aoi.WaitFor("fashion_contest_entry_dialog", 10);
  aoi.Advance(2);
  aoi.Shot("fashion_contest_journey_entry");
  // The garden's parent stands on the left: the outfit at hand, drawn here, against the partner's picture.
  const auto left = aoi.Look("fashion_contest_entry_dialog/leftAvatarImage");
  const auto right = aoi.Look("fashion_contest_entry_dialog/rightAvatarImage");
  ASSERT_FALSE(left.empty() || right.empty());
  EXPECT_FALSE(left.front().picture.empty());
  EXPECT_LT(left.front().rect.Center().x, right.front().rect.Center().x);
  EXPECT_NE(left.front().picture, right.front().picture);
  FailOnce(server, aoi, "thumbnail/register");
  FailOnce(server, aoi, "fashionContest/entry");
  aoi.Tap("fashion_contest_entry_dialog/okButton");
  RetryAfterError(aoi);
  RetryAfterError(aoi);
  aoi.WaitFor("[ENTRY_FASHION_CONTEST_TEXT]", 30);
  aoi.Tap("common_dialog/okButton");
  EXPECT_EQ(server.Requests("fashionContest/entry").size(), 2u);  // The failed one and its retry.
  EXPECT_EQ(
      server.Get(Format("contents/thumbnail-data/fashionContest/{0}/{1}/{2}.png", kNextPair, aoiId, shared)).status,
      200);
  EXPECT_EQ(server.UserData(aoiId).userAvatar->topsId, worn.topsId);  // The outfit worn before is put back.

  // The contest starts, and a third player votes from the own garden, for the pair whenever it is offered.
  server.SetEventPhase("fashionContest", kNextPair, devserver::EventPhase::Running);
  Player chika{server};
  RegisterPastTask(server, chika, "Chika", kContestOpenTaskId);
  DismissQueue(chika);
  chika.Tap("fashionContestButton");
  chika.WaitFor("#voteTop", 20);
  chika.Advance(2);
  chika.Shot("fashion_contest_journey_vote_pair");
  int toasts = 0;
  CastVotes(
      server, chika, kVotesPerDay, {},
      [&](int vote) {
        const std::string ours = PairCardOf(chika, "Aoi & Ren");
        chika.Tap(ours.empty() ? "#voteTop" : ours);
        // The first vote agrees with the majority, as nobody has chosen either yet; its reward shows once.
        for (int wait = 0; vote == 1 && wait < 8 && toasts == 0; ++wait) {
          chika.Advance(0.5);
          toasts = static_cast<int>(chika.Look("fashion_contest_receive_reward_toast_item").size());
        }
        if (vote == 1) ExpectTheRewardClearOfTheInstruction(chika);
      },
      [&](int vote) { ExpectCounted(chika, vote); });
  EXPECT_EQ(toasts, 1);
  chika.WaitFor("[FASHION_CONTEST_NO_REST_VOTE]", 10);
  EXPECT_FALSE(chika.Sees("#voteTop"));
  const auto entryOf = [&] {
    return server
        .CallAs(aoiId, FashionContestGetDetailApiRequest{.fashionContestId = kNextPair, .targetUserGardenId = shared})
        .userFashionContest.value_or(UserFashionContestInfo{});
  };
  const int32_t points = entryOf().point;
  ASSERT_GT(points, 0);

  // The pair's own card shows the points and who voted, and a boost spends one ticket and counts down.
  server.Grant(aoiId, {{.itemType = ItemType::Property, .itemId = int64_t(PropertyType::BoostTicket), .num = 2}});
  StartAgainPastTheQueue(aoi);  // The app comes back to the shared garden.
  FailOnce(server, aoi, "fashionContest/extractUserContestList");
  aoi.Tap("fashionContestButton");
  RetryAfterError(aoi);
  aoi.WaitFor("contestButton", 20);
  FailOnce(server, aoi, "fashionContest/getRanking");
  aoi.Tap("contestButton");
  RetryAfterError(aoi);
  aoi.WaitFor("fashion_contest_dialog/voteHistoryButton", 10);
  FailOnce(server, aoi, "fashionContest/getVoteAndVotedUserList");
  aoi.Tap("fashion_contest_dialog/voteHistoryButton");
  RetryAfterError(aoi);
  aoi.WaitFor("fashion_contest_vote_history_dialog", 10);
  aoi.Tap("[FASHION_CONTEST_VOTED_FOR_ME]");
  aoi.WaitFor("fashion_contest_vote_history_dialog/=Chika", 10);
  aoi.Shot("fashion_contest_journey_voters");
  aoi.Tap("fashion_contest_vote_history_dialog/closeButton");
  aoi.Advance(1);
  aoi.Tap("fashion_contest_dialog/myPointButton");
  aoi.WaitFor("fashion_contest_user_dialog/boostButton", 10);
  EXPECT_EQ(aoi.TextOf("fashion_contest_user_dialog/pointText"), Format("{0}", points));
  EXPECT_TRUE(aoi.Sees("fashion_contest_user_dialog/[BOOST_TIME_LIMIT_TEXT_2]"));  // Not boosted yet.
  FailOnce(server, aoi, "fashionContest/UseBoostTicket");
  aoi.Tap("fashion_contest_user_dialog/boostButton");
  RetryAfterError(aoi);
  aoi.Advance(2);
  aoi.Shot("fashion_contest_journey_boost");
  EXPECT_EQ(ItemUtil::GetPossessionNum(server.UserData(aoiId), PropertyType::BoostTicket), 1);
  EXPECT_EQ(aoi.TextOf("fashion_contest_user_dialog/boostTicketNumText"), "1");
  EXPECT_FALSE(aoi.Sees("fashion_contest_user_dialog/[BOOST_TIME_LIMIT_TEXT_2]"));  // Counting down.
  EXPECT_FALSE(aoi.TextOf("fashion_contest_user_dialog/boostTimeLimitText").empty());

  // After a restart the card shows the server's points and tickets, and the entry.
  StartAgainPastTheQueue(aoi);
  aoi.Tap("fashionContestButton");
  aoi.WaitFor("contestButton", 20);
  aoi.Tap("contestButton");
  aoi.WaitFor("fashion_contest_dialog/myPointButton", 10);
  aoi.Tap("fashion_contest_dialog/myPointButton");
  aoi.WaitFor("fashion_contest_user_dialog/boostButton", 10);
  EXPECT_EQ(aoi.TextOf("fashion_contest_user_dialog/pointText"), Format("{0}", entryOf().point));
  EXPECT_EQ(aoi.TextOf("fashion_contest_user_dialog/boostTicketNumText"),
            Format("{0}", ItemUtil::GetPossessionNum(server.UserData(aoiId), PropertyType::BoostTicket)));
  EXPECT_EQ(ItemUtil::GetPossessionNum(aoi.UserData(), PropertyType::BoostTicket), 1);
  EXPECT_EQ(aoi.UserData().userCurrency->total(), server.UserData(aoiId).userCurrency->total());

  // After the end the results list it, and the entrant is paid once.
  const int orbs = server.UserData(aoiId).userCurrency->total();
  server.SetEventPhase("fashionContest", kNextPair, devserver::EventPhase::Aggregation);
  StartAgainPastTheQueue(aoi);
  const int paid = server.UserData(aoiId).userCurrency->total();
  EXPECT_GT(paid, orbs);
  aoi.Tap("fashionContestButton");
  if (aoi.Sees("fashion_contest_award_dialog")) aoi.Tap("fashion_contest_award_dialog/closeButton");
  aoi.WaitFor("fashion_contest_dialog", 20);
  aoi.Tap("[FASHION_CONTEST_TAB_RESULT]");
  UseShippedMaster();
  EXPECT_TRUE(aoi.Sees(Format("={0}", GetMasterOf<FashionContestMB>().Require(kNextPair).theme())));
  aoi.Shot("fashion_contest_journey_results");
  aoi.Restart();
  EnterGarden(aoi);
  EXPECT_EQ(server.UserData(aoiId).userCurrency->total(), paid);
  EXPECT_EQ(aoi.UserData().userCurrency->total(), paid);
}

}  // namespace
}  // namespace velmora
