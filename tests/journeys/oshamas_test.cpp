// The vote event by taps: from the garden's button a player alone lands in the votes that wait, votes, and goes on
// to a fresh home of the event; enters three looks, votes, buys votes and receives milestones; changes the entry for
// orbs, boosts and looks back on the votes; and once the event is over is shown the result. Each request fails once on
// the way, and the counts on the screen are the server's.
#include "records/endpoints/oshamas.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "master/tables/shop.h"
#include "rules/item.h"
#include "tests/journeys/steps.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

constexpr int64_t kContestOpenTaskId = 10030012;
constexpr int64_t kStyleVote = 1;
constexpr int kVotesPerDay = 10;
constexpr int kReentryOrbs = 1000;

// The guide to voting comes once, over the first vote dialog.
void CloseGuide(Player& player) {
  if (player.Sees("web_view_dialog/closeButton")) player.Tap("web_view_dialog/closeButton");
}

// The home opens on the votes that wait; closing them leads into it.
void SettleOnHome(Player& player) {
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

void OpenHome(Player& player) {
  player.Tap("oshamasButton");
  SettleOnHome(player);
}

TEST(OshamasJourney, TheHomeOpensOnTheVotesThatWait) {
  DevServer server;
  Player mei{server};
  RegisterPastTask(server, mei, "Mei", kContestOpenTaskId);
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
  // The way to the contest opens the event's home afresh, above the one that opened the vote: it fetches the event
  // anew and, with votes still left, opens the vote over itself as every home does.
  const size_t detailsBefore = server.Requests("oshamas/getDetail").size();
  mei.Tap("oshamas_vote_dialog/contestButton");
  mei.WaitFor("oshamas_vote_dialog", 10);
  EXPECT_EQ(server.Requests("oshamas/getDetail").size(), detailsBefore + 1);
  SettleOnHome(mei);
  mei.Shot("oshamas_journey_home");
  // Closing the new home shows the first one again, which closes in its turn.
  mei.Tap("oshamas_home_dialog/closeButton");
  mei.Advance(2);
  EXPECT_TRUE(mei.Sees("oshamas_home_dialog/closeButton"));
  EXPECT_FALSE(mei.Sees("oshamas_vote_dialog"));
  mei.Shot("oshamas_journey_first_home");
  mei.Tap("oshamas_home_dialog/closeButton");
  mei.Advance(1);
  EXPECT_FALSE(mei.Sees("oshamas_home_dialog"));
}

// The first number in a text, or -1.
int FirstNumberIn(const std::string& text) {
  const size_t start = text.find_first_of("0123456789");
  return start == std::string::npos ? -1 : std::stoi(text.substr(start));
}

// From the home through the garden's dress-up window to the entry of the first three outfits.
void OpenEntry(Player& player) {
  player.Tap("oshamas_home_dialog/entryButton");
  player.WaitFor("common_dialog", 10);
  player.Tap("common_dialog/okButton");
  player.WaitFor("avatar_window/oshamasEntryButton", 20);
  player.Tap("avatar_window/oshamasEntryButton");
  player.WaitFor("oshamas_entry_dialog/okButton", 20);
  player.Advance(1);
}

// The player's entry of the event as the server holds it.
OshamasGetDetailApiResponse DetailOf(DevServer& server, int64_t userId) {
  const int64_t garden = server.UserData(userId).userGardenList.at(0).id;
  return server.CallAs(userId, OshamasGetDetailApiRequest{.oshamasId = kStyleVote, .targetUserGardenId = garden});
}

// Votes as the player would to win the majority: for the look chosen more often for the times it was shown, as the
// counts of a player alone on the server stand. Returns whether the vote agreed with the majority.
class MajorityVoter {
 public:
  explicit MajorityVoter(Player& player) : _player(player) {}

  bool Vote() {
    auto looks = _player.Look("oshamas_vote_dialog/avatarImage");
    std::ranges::sort(looks, {}, [](const Sighting& look) { return look.rect.x; });
    std::string side = "#voteLeft";
    if (looks.size() == 2) {
      for (const Sighting& look : looks) _shown[look.picture] += 1;
      const bool isRightBetter = RateOf(looks[1].picture) > RateOf(looks[0].picture);
      side = isRightBetter ? "#voteRight" : "#voteLeft";
      _chosen[looks[isRightBetter ? 1 : 0].picture] += 1;
    }
    const int before = Majority();
    _player.Tap(side);
    _player.Advance(4);
    return Majority() > before;
  }

  int Majority() { return FirstNumberIn(_player.TextOf("oshamas_vote_dialog/majorityVoteNumText")); }
  int RestVotes() { return FirstNumberIn(_player.TextOf("oshamas_vote_dialog/voteCountText")); }

 private:
  double RateOf(const std::string& picture) {
    const int shown = _shown[picture];
    return shown > 0 ? static_cast<double>(_chosen[picture]) / shown : 0;
  }

  Player& _player;
  std::map<std::string, int> _shown;
  std::map<std::string, int> _chosen;
};

// A player alone enters three looks, votes to the last vote, buys a vote ticket and votes with the majority, and
// receives one milestone and then the rest, each once. Each of the event's requests fails once on the way, and after
// a restart the screen shows what the server holds.
TEST(OshamasJourney, ThreeLooksAreEnteredVotedOnAndTheirMilestonesPaidOnce) {
  UseShippedMaster();
  const ShopItemMB& voteTicket = *GetMasterOf<ShopItemMB>().Find([](const ShopItemMB& row) {
    return !row.itemList.empty() && row.itemList.front().itemType == ItemType::VoteTicket;
  });
  const auto& milestones = GetMasterOf<OshamasMB>().Require(kStyleVote).milestoneRewardItemListForEachPointList;
  ASSERT_GE(milestones.size(), 3u);
  DevServer server;
  Player mei{server};
  const int64_t meiId = RegisterPastTask(server, mei, "Mei", kContestOpenTaskId);
  DismissNotices(mei);

  // The home's requests each fail once as it opens.
  for (const char* path :
       {"oshamas/getDetail", "oshamas/getSpecialEffect", "oshamas/getRanking", "oshamas/getReceivableReward"}) {
    FailOnce(server, mei, path);
  }
  mei.Tap("oshamasButton");
  for (int failed = 0; failed < 4; ++failed) RetryAfterError(mei);
  SettleOnHome(mei);

  OpenEntry(mei);
  mei.Shot("oshamas_journey_entry");
  const int orbs = server.UserData(meiId).userCurrency->total();
  FailOnce(server, mei, "thumbnail/register");
  FailOnce(server, mei, "oshamas/entry");
  mei.Tap("oshamas_entry_dialog/okButton");
  RetryAfterError(mei);
  RetryAfterError(mei);
  mei.WaitFor("[ENTRY_OSHAMAS_TEXT]", 30);
  mei.Tap("common_dialog/okButton");
  EXPECT_EQ(DetailOf(server, meiId).userOshamasAvatarList.size(), 3u);
  EXPECT_EQ(server.UserData(meiId).userCurrency->total(), orbs);  // The first entry is free.

  // Every vote of the day, each after a failed request on the way.
  mei.Tap("avatar_window/footerDummyButton", "homeTab");
  mei.WaitFor("oshamasButton", 20);
  mei.Advance(2);
  mei.Tap("oshamasButton");
  mei.WaitFor("oshamas_vote_dialog/#voteLeft", 20);
  mei.Advance(2);
  MajorityVoter voter{mei};
  EXPECT_EQ(voter.RestVotes(), kVotesPerDay);
  CastVotes(
      server, mei, kVotesPerDay, {{2, "oshamas/vote"}, {3, "oshamas/extract"}}, [&](int) { voter.Vote(); },
      [&](int vote) { EXPECT_EQ(voter.RestVotes(), kVotesPerDay - vote) << vote; });
  mei.WaitFor("oshamas_vote_dialog/shopScrollItem", 10);
  mei.Shot("oshamas_journey_no_votes");

  // A vote ticket bought for orbs brings its votes; a vote with the majority raises the count and tells how far the
  // next milestone is; then more tickets until two milestones are reached, and every vote is spent.
  const auto buyTicket = [&] {
    const int before = server.UserData(meiId).userCurrency->total();
    mei.Tap("oshamas_vote_dialog/button", "oshamas_vote_dialog/shopScrollItem");
    mei.WaitFor(Format("common_dialog/~{0} orbs", voteTicket.price), 10);
    mei.Tap("common_dialog/okButton");
    mei.WaitFor("[OSHAMAS_VOTE_BUY_TEXT_2]", 20);
    mei.Tap("common_dialog/okButton");
    mei.WaitFor("oshamas_vote_dialog/#voteLeft", 20);
    mei.Advance(2);
    EXPECT_EQ(server.UserData(meiId).userCurrency->total(), before - voteTicket.price);
    EXPECT_EQ(voter.RestVotes(), voteTicket.itemList.front().num);
  };
  FailOnce(server, mei, "shop/buy");
  const int orbsBeforeBuying = server.UserData(meiId).userCurrency->total();
  mei.Tap("oshamas_vote_dialog/button", "oshamas_vote_dialog/shopScrollItem");
  mei.WaitFor("common_dialog", 10);
  mei.Tap("common_dialog/okButton");
  RetryAfterError(mei);
  mei.WaitFor("[OSHAMAS_VOTE_BUY_TEXT_2]", 20);
  mei.Tap("common_dialog/okButton");
  mei.WaitFor("oshamas_vote_dialog/#voteLeft", 20);
  mei.Advance(2);
  EXPECT_EQ(server.UserData(meiId).userCurrency->total(), orbsBeforeBuying - voteTicket.price);
  EXPECT_EQ(voter.RestVotes(), voteTicket.itemList.front().num);
  bool hasSeenMajority = false;
  for (int round = 0; round < 60; ++round) {
    if (voter.RestVotes() < 1) {
      if (voter.Majority() >= milestones[1].point) break;
      buyTicket();
      continue;
    }
    const int before = voter.Majority();
    const std::string text = mei.TextOf("oshamas_vote_dialog/majorityVoteNumText");
    if (voter.Vote() && !hasSeenMajority) {
      hasSeenMajority = true;
      EXPECT_EQ(voter.Majority(), before + 1);
      EXPECT_NE(mei.TextOf("oshamas_vote_dialog/majorityVoteNumText"), text);
      mei.Shot("oshamas_journey_majority");
    }
  }
  EXPECT_TRUE(hasSeenMajority);
  const int majority = voter.Majority();
  ASSERT_GE(majority, milestones[1].point);
  ASSERT_LT(majority, milestones[2].point);
  EXPECT_EQ(DetailOf(server, meiId).userOshamas->votingAdditionalPoint, majority);

  // One milestone, then all that are left, each paid once.
  mei.Tap("oshamas_vote_dialog/closeButton");
  mei.WaitFor("oshamas_home_dialog/closeButton", 10);
  mei.Tap("[OSHAMAS_TAB_MILESTONE]");
  mei.Advance(1);
  mei.Shot("oshamas_journey_milestones");
  const int coins = ItemUtil::GetPossessionNum(server.UserData(meiId), PropertyType::Coin);
  FailOnce(server, mei, "oshamas/receiveMilestoneReward");
  mei.Tap("[RECEIVE_2]", Format("={0} majority votes", milestones[0].point));
  RetryAfterError(mei);
  mei.WaitFor("common_receive_dialog/okButton", 20);
  mei.Tap("common_receive_dialog/okButton");
  mei.Advance(2);
  const ItemMI& first = milestones[0].rewardItemList.front();
  ASSERT_EQ(first.itemId, int64_t(PropertyType::Coin));
  EXPECT_EQ(ItemUtil::GetPossessionNum(server.UserData(meiId), PropertyType::Coin), coins + first.num);
  EXPECT_EQ(FirstNumberIn(mei.TextOf("oshamas_home_dialog/receivableMilestoneRewardCountText")), 1);
  const ItemMI& second = milestones[1].rewardItemList.front();
  const int held = ItemUtil::GetPossessionNum(server.UserData(meiId), second.itemType, second.itemId);
  mei.Tap("oshamas_home_dialog/receiveAllButton");
  mei.WaitFor("common_receive_dialog/okButton", 20);
  mei.Tap("common_receive_dialog/okButton");
  mei.Advance(2);
  EXPECT_EQ(ItemUtil::GetPossessionNum(server.UserData(meiId), second.itemType, second.itemId), held + second.num);
  EXPECT_EQ(ItemUtil::GetPossessionNum(server.UserData(meiId), PropertyType::Coin), coins + first.num);
  EXPECT_EQ(FirstNumberIn(mei.TextOf("oshamas_home_dialog/receivableMilestoneRewardCountText")), 0);
  const auto receipts = server.CallAs(meiId, OshamasGetReceivableRewardApiRequest{.oshamasId = kStyleVote});
  EXPECT_TRUE(receipts.milestoneRewardList.empty());
  EXPECT_THAT(receipts.receivedMilestoneRewardPointList,
              testing::UnorderedElementsAre(milestones[0].point, milestones[1].point));
  EXPECT_EQ(server.Requests("oshamas/receiveMilestoneReward").size(), 3u);  // One failed, then one each.
  mei.Tap("oshamas_home_dialog/closeButton");
  mei.Advance(2);
  EXPECT_FALSE(HasBadge(mei, "oshamasButton"));

  // After a restart: the looks, the count, the votes and the purse are the server's.
  mei.Restart();
  EnterGarden(mei);
  DismissNotices(mei);
  EXPECT_FALSE(HasBadge(mei, "oshamasButton"));
  mei.Tap("oshamasButton");
  SettleOnHome(mei);
  const auto detail = DetailOf(server, meiId);
  EXPECT_EQ(mei.Look("oshamas_home_dialog/avatarTag").size(), detail.userOshamasAvatarList.size());
  EXPECT_EQ(FirstNumberIn(mei.TextOf("oshamas_home_dialog/votingAdditionalPointText")),
            detail.userOshamas->votingAdditionalPoint);
  EXPECT_EQ(detail.restVoteNum, 0);
  mei.Tap("oshamas_home_dialog/voteButton");
  mei.WaitFor("oshamas_vote_dialog/shopScrollItem", 20);
  EXPECT_EQ(FirstNumberIn(mei.TextOf("oshamas_vote_dialog/voteCountText")), 0);
  mei.Tap("oshamas_vote_dialog/closeButton");
  mei.Advance(1);
  const UserDataInfo onServer = server.UserData(meiId);
  const UserDataInfo onDevice = mei.UserData();
  EXPECT_EQ(onDevice.userCurrency->total(), onServer.userCurrency->total());
  EXPECT_EQ(ItemUtil::GetPossessionNum(onDevice, PropertyType::Coin),
            ItemUtil::GetPossessionNum(onServer, PropertyType::Coin));
}

// Votes as another user for the player's looks, whenever one is offered, until `times` votes went to them.
void VoteFor(DevServer& server, int64_t userId, int times) {
  for (int voters = 0; voters < 4 && times > 0; ++voters) {
    ApiUser voter = server.NewUser(Format("Voter{0}", voters));
    for (int vote = 0; vote < kVotesPerDay && times > 0; ++vote) {
      const auto pair = voter.Call(OshamasExtractApiRequest{.oshamasId = kStyleVote}).fashionContestCandidateList;
      if (pair.size() < 2) break;
      const bool isSecond = pair[1].userId == userId;
      if (isSecond || pair[0].userId == userId) --times;
      voter.Call(OshamasVoteApiRequest{.selectedFashionContestCandidateId = pair[isSecond ? 1 : 0].id,
                                       .notSelectedFashionContestCandidateId = pair[isSecond ? 0 : 1].id});
    }
  }
  ASSERT_EQ(times, 0);
}

// A player enters late, enters anew for orbs, is held at the boost's limit and changes its kind, looks back on the
// votes, each through a failed request, and once the event is over is shown the result once.
TEST(OshamasJourney, AnEntryIsChangedForOrbsBoostedAndShownItsResultOnce) {
  DevServer server;
  Player mei{server};
  Register(mei, "Mei");
  const int64_t meiId = mei.UserData().user->id;
  server.CompleteTask(meiId, kContestOpenTaskId);
  server.Grant(meiId, {{.itemType = ItemType::Currency, .num = 2000}});
  mei.Restart();
  EnterGarden(mei);
  DismissNotices(mei);

  // Late entry, from the home through the dress-up window; then again, which costs orbs while the votes run.
  OpenHome(mei);
  OpenEntry(mei);
  mei.Tap("oshamas_entry_dialog/okButton");
  mei.WaitFor("[ENTRY_OSHAMAS_TEXT]", 30);
  mei.Tap("common_dialog/okButton");
  mei.Tap("avatar_window/footerDummyButton", "homeTab");
  const int orbs = server.UserData(meiId).userCurrency->total();
  OpenHome(mei);
  OpenEntry(mei);
  mei.Shot("oshamas_journey_reentry");
  mei.Tap("oshamas_entry_dialog/okButton");
  for (int step = 0; step < 20 && !mei.Sees("[ENTRY_OSHAMAS_TEXT]"); ++step) {
    if (mei.Sees("orb_use_confirm_dialog/acceptButton")) mei.Tap("orb_use_confirm_dialog/acceptButton");
    mei.Advance(1);
  }
  mei.WaitFor("[ENTRY_OSHAMAS_TEXT]", 30);
  mei.Tap("common_dialog/okButton");
  EXPECT_EQ(server.UserData(meiId).userCurrency->total(), orbs - kReentryOrbs);
  EXPECT_EQ(mei.UserData().userCurrency->total(), orbs - kReentryOrbs);
  EXPECT_EQ(server.Requests("oshamas/entry").size(), 2u);

  // A boost of the first kind that would pass the limit is refused; one of another kind replaces it.
  const int64_t garden = server.UserData(meiId).userGardenList.at(0).id;
  server.Grant(meiId,
               {{.itemType = ItemType::Property, .itemId = int64_t(PropertyType::OshamasBoostTicket1), .num = 21},
                {.itemType = ItemType::Property, .itemId = int64_t(PropertyType::OshamasBoostTicket2), .num = 1}});
  for (int boost = 0; boost < 20; ++boost) {
    server.CallAs(meiId, OshamasUseBoostTicketApiRequest{.oshamasId = kStyleVote,
                                                         .targetUserGardenId = garden,
                                                         .propertyType = PropertyType::OshamasBoostTicket1});
  }
  VoteFor(server, meiId, 2);
  ASSERT_EQ(DetailOf(server, meiId).userOshamas->boostEffectRestCount, 98);
  mei.Tap("avatar_window/footerDummyButton", "homeTab");
  OpenHome(mei);
  mei.Tap("oshamas_home_dialog/boostButton");
  mei.WaitFor("oshamas_boost_dialog/settingBoostTicketPanel", 10);
  server.ClearRequests();
  mei.Tap("button", "=Point Boost Ticket (S)");
  mei.WaitFor("[OSHAMAS_BOOST_CONFIRM]", 10);
  mei.Shot("oshamas_journey_boost_limit");
  mei.Tap("common_dialog/okButton");
  mei.Advance(1);
  EXPECT_TRUE(server.Requests("oshamas/useBoostTicket").empty());
  FailOnce(server, mei, "oshamas/useBoostTicket");
  mei.Tap("button", "=Point Boost Ticket (M)");
  mei.WaitFor("[OSHAMAS_BOOST_CHANGE_CONFIRM]", 10);
  mei.Tap("common_dialog/okButton");
  RetryAfterError(mei);
  mei.Advance(2);
  EXPECT_EQ(server.Requests("oshamas/useBoostTicket").size(), 2u);
  const auto boosted = DetailOf(server, meiId).userOshamas;
  EXPECT_EQ(boosted->boostPropertyType, PropertyType::OshamasBoostTicket2);
  EXPECT_EQ(boosted->boostEffectRestCount, 10);
  EXPECT_EQ(ItemUtil::GetPossessionNum(server.UserData(meiId), PropertyType::OshamasBoostTicket2), 0);
  EXPECT_EQ(ItemUtil::GetPossessionNum(mei.UserData(), PropertyType::OshamasBoostTicket2), 0);
  EXPECT_EQ(ItemUtil::GetPossessionNum(mei.UserData(), PropertyType::OshamasBoostTicket1), 1);
  mei.Shot("oshamas_journey_boost");
  mei.Tap("oshamas_boost_dialog/closeButton");
  mei.Advance(2);

  FailOnce(server, mei, "oshamas/getVotedResultHistory");
  mei.Tap("oshamas_home_dialog/votedHistoryButton");
  RetryAfterError(mei);
  mei.WaitFor("oshamas_voted_result_dialog", 20);
  mei.Advance(1);
  mei.Shot("oshamas_journey_voted_result");
  mei.Tap("oshamas_voted_result_dialog/closeButton");
  mei.Advance(1);
  mei.Tap("oshamas_home_dialog/closeButton");
  mei.Advance(1);

  // The event's results are out; the next start shows them once, through a failed receipt.
  server.SetEventPhase("oshamas", kStyleVote, devserver::EventPhase::Result);
  const int orbsBeforeResult = server.UserData(meiId).userCurrency->total();
  FailOnce(server, mei, "oshamas/receiveRankingReward");
  const auto walkToResult = [&] {
    mei.Restart();
    // Not the shared step into the garden: it would answer the result's OK with the day's other notices.
    mei.WaitFor("[TAP_TO_START]", 120);
    mei.Tap("[TAP_TO_START]");
    mei.WaitUntilGone("dummy_title_canvas");
    WalkThroughTutorial(mei);
    // Other notices of the day may come first in the queue, and a failed receipt shows its error.
    // Each tap lets time pass, so the result may come up between two of them: it is looked for before every tap.
    const auto isResultUp = [&] { return mei.Sees("oshamas_result_dialog"); };
    for (int step = 0; step < 40 && !isResultUp(); ++step) {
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
    return isResultUp();
  };
  ASSERT_TRUE(walkToResult());
  // The day's gifts may open over it.
  for (int step = 0; step < 10; ++step) {
    mei.Advance(1);
    if (mei.Sees("common_receive_dialog/okButton")) mei.Tap("common_receive_dialog/okButton");
  }
  mei.Shot("oshamas_journey_result");
  EXPECT_EQ(server.Requests("oshamas/receiveRankingReward").size(), 2u);
  const auto ranking = server.CallAs(meiId, OshamasGetRankingApiRequest{.oshamasId = kStyleVote});
  ASSERT_TRUE(ranking.userRanking);
  const int rank = ranking.userRanking->rank;
  if (rank > 3) EXPECT_EQ(FirstNumberIn(mei.TextOf("oshamas_result_dialog/rankText")), rank);
  EXPECT_FALSE(mei.Look("oshamas_result_dialog/rewardList").empty());
  EXPECT_GT(server.UserData(meiId).userCurrency->total(), orbsBeforeResult);
  mei.Tap("oshamas_result_dialog/okButton");
  mei.Advance(1);
  EXPECT_FALSE(mei.Sees("oshamas_result_dialog"));
  const int paid = server.UserData(meiId).userCurrency->total();
  EXPECT_FALSE(walkToResult());
  EXPECT_EQ(server.Requests("oshamas/receiveRankingReward").size(), 2u);
  EXPECT_EQ(server.UserData(meiId).userCurrency->total(), paid);
}

}  // namespace
}  // namespace velmora
