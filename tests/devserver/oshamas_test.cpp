/*
 * Takes users through an outfit contest: entering, drawing pairs, voting, and collecting what the
 * votes earned. A draw offers two entries and tells how many votes remain, and a vote must name a
 * pair that was offered to that user. Votes with the majority become points, points reach
 * milestones, and the ranking reward waits until the contest's aggregate date has passed. The
 * clock is moved to cross midnight, to space votes apart and to reach the result. Further tests
 * cover boosts and the bonuses a partner brings.
 */
#include "records/endpoints/oshamas.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "base/lists.h"
#include "master/constants/event.h"
#include "master/master_record.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

constexpr int64_t kOshamas = 1;  // Takes entries and votes on any day.

class OshamasEvent : public testing::Test {
 protected:
  OshamasEvent() { UseShippedMaster(); }

  // Takes the first garden in the user's list; the entries here are made from it.
  int64_t OwnGarden(ApiUser& user) { return user.Data().userGardenList.at(0).id; }
  // Draws a pair to vote on. The answer also carries the remaining votes, so the tests call it for
  // that number alone as well.
  OshamasExtractApiResponse Extract(ApiUser& user) {
    return user.Call(OshamasExtractApiRequest{.oshamasId = kOshamas});
  }
  int Orbs(ApiUser& user) { return user.Data().userCurrency->total(); }

  DevServer server;
  ApiUser mio = server.NewUser("Mio");
};

TEST_F(OshamasEvent, ThreeOutfitsEnterAndAChangeWhileVotingCostsOrbs) {
  const int64_t garden = OwnGarden(mio);
  using Entry = OshamasEntryApiRequest;
  EXPECT_EQ(mio.RefusalOf(Entry{.oshamasId = 99, .entrySetList = {{garden, 1, 1}}}), "Illegal oshamasId was specified");
  // Four outfits are refused as a whole, and the three sent next are accepted, so the limit lies
  // at three.
  EXPECT_EQ(mio.RefusalOf(Entry{.oshamasId = kOshamas,
                                .entrySetList = {{garden, 1, 1}, {garden, 2, 2}, {garden, 3, 3}, {garden, 4, 4}}}),
            "Invalid userGardenId was specified");
  mio.Call(Entry{.oshamasId = kOshamas, .entrySetList = {{garden, 1, 1}, {garden, 2, 2}, {garden, 3, 3}}});
  const auto detail = mio.Call(OshamasGetDetailApiRequest{.oshamasId = kOshamas, .targetUserGardenId = garden});
  ASSERT_TRUE(detail.userOshamas);
  EXPECT_EQ(detail.userOshamas->isJoined, 1);
  EXPECT_EQ(detail.userOshamasAvatarList.size(), 3u);

  // The event votes already, so changing an entered outfit costs orbs, and without them it is refused.
  EXPECT_EQ(mio.RefusalOf(Entry{.oshamasId = kOshamas, .entrySetList = {{garden, 2, 2}}}), "No enough orb");
  // Raises the balance so that the change refused just before can now be paid, and the exact price
  // can be checked.
  server.Grant(mio.id(), {{.itemType = ItemType::Currency, .itemId = 1, .num = 1500}});
  const int orbs = Orbs(mio);
  mio.Call(Entry{.oshamasId = kOshamas, .entrySetList = {{garden, 2, 2}}});
  EXPECT_EQ(Orbs(mio), orbs - ConstOshamas::RequiredOrbChangeAvatar());
}

TEST_F(OshamasEvent, VotesWithTheMajorityReachMilestonesThatPayOnce) {
  const int64_t garden = OwnGarden(mio);
  mio.Call(OshamasEntryApiRequest{.oshamasId = kOshamas, .entrySetList = {{garden, 1, 1}}});
  const auto first = Extract(mio);
  // The daily allowance is taken from the first answer and not written down as a number, so the
  // loop follows whatever the master grants.
  const int daily = first.restVoteNum;
  ASSERT_GT(daily, 0);
  int64_t majorities = 0;
  for (int vote = 0; vote < daily; ++vote) {
    // The first pair was drawn above and is used for the first vote; later rounds draw their own.
    const auto pair = vote == 0 ? first.fashionContestCandidateList : Extract(mio).fashionContestCandidateList;
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_NE(pair[0].userId, mio.id());
    const auto answer = mio.Call(OshamasVoteApiRequest{.selectedFashionContestCandidateId = pair[0].id,
                                                       .notSelectedFashionContestCandidateId = pair[1].id});
    // Adds one for a vote that agreed with the majority. The sum is compared below with the points
    // the server keeps.
    majorities += answer.isMajoritySuccess;
    // After the first vote daily - 1 remain and after the last one 0, so a vote costs exactly one.
    EXPECT_EQ(answer.restVoteNum, daily - vote - 1);
  }
  EXPECT_EQ(Extract(mio).restVoteNum, 0);
  // A bought ticket is one more vote.
  server.Grant(mio.id(), {{.itemType = ItemType::VoteTicket, .num = 1}});
  // The ticket shows up in the same counter as the daily votes, which had just run down to 0.
  EXPECT_EQ(Extract(mio).restVoteNum, 1);

  const auto detail = mio.Call(OshamasGetDetailApiRequest{.oshamasId = kOshamas, .targetUserGardenId = garden});
  // Points equal the votes won with the majority, one for one, with no boost in use.
  EXPECT_EQ(detail.userOshamas->votingAdditionalPoint, majorities);
  const auto receivable = mio.Call(OshamasGetReceivableRewardApiRequest{.oshamasId = kOshamas});
  EXPECT_EQ(receivable.oshamasPoint, majorities);
  EXPECT_TRUE(receivable.rankingRewardList.empty());  // Not before the result.
}

TEST_F(OshamasEvent, APairDrawnYesterdayMayStillBeVotedOnWithTodaysVotes) {
  mio.Call(OshamasEntryApiRequest{.oshamasId = kOshamas, .entrySetList = {{OwnGarden(mio), 1, 1}}});
  ApiUser ren = server.NewUser("Ren");
  const int daily = Extract(ren).restVoteNum;
  // Stops one short, so that a single vote of the day is left for the pair that is held over
  // midnight.
  for (int vote = 0; vote < daily - 1; ++vote) {
    const auto pair = Extract(ren).fashionContestCandidateList;
    ASSERT_EQ(pair.size(), 2u);
    ren.Call(OshamasVoteApiRequest{.selectedFashionContestCandidateId = pair[0].id,
                                   .notSelectedFashionContestCandidateId = pair[1].id});
  }
  // The last vote of the day is drawn late and cast after midnight, as a player who left the vote open would.
  const auto pair = Extract(ren).fashionContestCandidateList;
  ASSERT_EQ(pair.size(), 2u);
  const DateTime now = server.Now();
  // Moves by the time left until the next day plus five minutes. At 21:30 that is 2 hours 35
  // minutes, which lands at 00:05.
  server.MoveClock(DateTimeExtends::GetStartOfNextDay(now).AddMinutes(5) - now);
  const auto answer = ren.Call(OshamasVoteApiRequest{.selectedFashionContestCandidateId = pair[0].id,
                                                     .notSelectedFashionContestCandidateId = pair[1].id});
  // Had the vote been charged to the day before, the full allowance would still be there.
  EXPECT_EQ(answer.restVoteNum, daily - 1);  // The new day's votes, one spent.
  // The pair is spent with the vote, as on any day.
  EXPECT_EQ(ren.RefusalOf(OshamasVoteApiRequest{.selectedFashionContestCandidateId = pair[0].id,
                                                .notSelectedFashionContestCandidateId = pair[1].id}),
            "These entries were not offered");
}

TEST_F(OshamasEvent, TheVotedResultsTellWhenEachVoteWasCast) {
  const int64_t garden = OwnGarden(mio);
  mio.Call(OshamasEntryApiRequest{.oshamasId = kOshamas, .entrySetList = {{garden, 1, 1}}});
  ApiUser ren = server.NewUser("Ren");
  // Ren votes until two of the pairs held Mio's outfit, the second three hours after the first.
  std::vector<DateTime> votedAt;
  // The draw is not in the test's hands, so it repeats until two pairs held Mio's outfit. The
  // limit of 60 keeps it from running on for good, and the assertion after the loop reports when
  // it was not enough.
  for (int draw = 0; draw < 60 && votedAt.size() < 2; ++draw) {
    const auto drawn = ren.Call(OshamasExtractApiRequest{.oshamasId = kOshamas});
    if (drawn.restVoteNum < 1) {
      // Out of votes, Ren gets five tickets and draws again. Such a round uses up one of the 60
      // without casting a vote.
      server.Grant(ren.id(), {{.itemType = ItemType::VoteTicket, .num = 5}});
      continue;
    }
    const auto& pair = drawn.fashionContestCandidateList;
    ASSERT_EQ(pair.size(), 2u);
    const bool withMio = pair[0].userId == mio.id() || pair[1].userId == mio.id();
    // The time is noted before the vote and the clock is moved after it, so the noted time is that
    // of the vote itself.
    if (withMio) votedAt.push_back(server.Now());
    ren.Call(OshamasVoteApiRequest{.selectedFashionContestCandidateId = pair[0].id,
                                   .notSelectedFashionContestCandidateId = pair[1].id});
    if (withMio) server.MoveClock(TimeSpan::FromHours(3));
  }
  ASSERT_EQ(votedAt.size(), 2u);
  const auto history =
      mio.Call(OshamasGetVotedResultHistoryApiRequest{.oshamasId = kOshamas, .targetUserGardenId = garden});
  ASSERT_EQ(history.oshamasVotedResultList.size(), 2u);
  std::vector<DateTime> sent;
  for (const OshamasVotedResultInfo& result : history.oshamasVotedResultList) sent.push_back(result.voteDate);
  // The order of the history is not relied on. The noted times already ascend, so after sorting
  // both lists line up index by index.
  std::ranges::sort(sent);
  for (size_t i = 0; i < sent.size(); ++i) {
    // A minute of tolerance allows for the time between noting and voting, and it is far below the
    // three hours between the votes, so one cannot pass for the other.
    EXPECT_LT(std::abs((sent[i] - votedAt[i]).TotalMinutes()), 1.0) << "vote " << i;
  }
}

TEST_F(OshamasEvent, MilestonesAndTheRankingRewardArePaidOnceEach) {
  const int64_t garden = OwnGarden(mio);
  mio.Call(OshamasEntryApiRequest{.oshamasId = kOshamas, .entrySetList = {{garden, 1, 1}}});
  const OshamasMB& oshamas = GetMasterOf<OshamasMB>().Require(kOshamas);
  // Enough majority votes for the first two milestones, from bought tickets.
  const int64_t needed = oshamas.milestoneRewardItemListForEachPointList.at(1).point;
  // Three tickets for each point needed, on top of the daily votes, leave room for votes that miss
  // the majority. If 10 points were needed, 30 tickets would be granted.
  server.Grant(mio.id(), {{.itemType = ItemType::VoteTicket, .num = static_cast<int32_t>(needed) * 3}});
  int64_t majorities = 0;
  // Ends with the vote that reaches the threshold, so no votes are cast beyond what the second
  // milestone takes.
  while (majorities < needed) {
    const auto pair = Extract(mio).fashionContestCandidateList;
    ASSERT_EQ(pair.size(), 2u);
    majorities += mio.Call(OshamasVoteApiRequest{.selectedFashionContestCandidateId = pair[0].id,
                                                 .notSelectedFashionContestCandidateId = pair[1].id})
                      .isMajoritySuccess;
  }
  using Receive = OshamasReceiveMilestoneRewardApiRequest;
  const int64_t firstPoint = oshamas.milestoneRewardItemListForEachPointList.at(0).point;
  // Claiming by its exact point pays the first milestone alone, although the second is reached as
  // well.
  EXPECT_EQ(mio.Call(Receive{.oshamasId = kOshamas, .point = firstPoint}).rewardItemList,
            oshamas.milestoneRewardItemListForEachPointList.at(0).rewardItemList);
  EXPECT_EQ(mio.RefusalOf(Receive{.oshamasId = kOshamas, .point = firstPoint}), "No milestone reward can be received");
  // Point 0 takes all that are reached and not yet taken: the second only.
  EXPECT_EQ(mio.Call(Receive{.oshamasId = kOshamas}).rewardItemList,
            oshamas.milestoneRewardItemListForEachPointList.at(1).rewardItemList);
  EXPECT_EQ(mio.RefusalOf(Receive{.oshamasId = kOshamas}), "No milestone reward can be received");

  using Ranking = OshamasReceiveRankingRewardApiRequest;
  EXPECT_EQ(mio.RefusalOf(Ranking{.oshamasId = kOshamas}), "The ranking is not settled yet");
  // An empty span leaves the clock where it is, and the call's result serves as the current time.
  // The difference moves the server to one hour after the aggregate date.
  server.MoveClock(oshamas.aggregateDate.AddHours(1) - server.MoveClock({}));
  const auto ranking = mio.Call(OshamasGetRankingApiRequest{.oshamasId = kOshamas});
  ASSERT_TRUE(ranking.userRanking);
  // The same question that gave an empty ranking list during the voting now has a reward to show.
  EXPECT_FALSE(mio.Call(OshamasGetReceivableRewardApiRequest{.oshamasId = kOshamas}).rankingRewardList.empty());
  const int orbs = Orbs(mio);
  mio.Call(Ranking{.oshamasId = kOshamas});
  EXPECT_GT(Orbs(mio), orbs);
  EXPECT_EQ(mio.RefusalOf(Ranking{.oshamasId = kOshamas}), "The ranking reward was received already");
}

TEST_F(OshamasEvent, BoostsAddUpToTheCapAndAnotherKindReplacesThem) {
  using enum PropertyType;
  const int64_t garden = OwnGarden(mio);
  using Boost = OshamasUseBoostTicketApiRequest;
  // A boost belongs to a joined contest, so it is refused before any outfit is entered.
  EXPECT_EQ(
      mio.RefusalOf(Boost{.oshamasId = kOshamas, .targetUserGardenId = garden, .propertyType = OshamasBoostTicket1}),
      "Not joined yet");
  mio.Call(OshamasEntryApiRequest{.oshamasId = kOshamas, .entrySetList = {{garden, 1, 1}}});
  server.Grant(mio.id(), {{.itemType = ItemType::Property, .itemId = int64_t(OshamasBoostTicket1), .num = 30},
                          {.itemType = ItemType::Property, .itemId = int64_t(OshamasBoostTicket2), .num = 1}});
  const Boost one{.oshamasId = kOshamas, .targetUserGardenId = garden, .propertyType = OshamasBoostTicket1};
  int rest = 0;
  // Goes on while another full ticket still fits. With 10 per ticket and a capacity of 50, for
  // instance, five are used, since 50 + 10 would exceed it. The 30 granted tickets must suffice,
  // and the capacity must be a multiple of one ticket's count for the next check to hold.
  while (rest + ConstOshamas::BoostEffectTicket1ActivationCount() <= ConstOshamas::BoostEffectActivationCapacity())
    rest = mio.Call(one).userOshamas.boostEffectRestCount;
  EXPECT_EQ(rest, ConstOshamas::BoostEffectActivationCapacity());
  EXPECT_EQ(mio.RefusalOf(one), "The boost is at its capacity");
  const auto replaced =
      mio.Call(Boost{.oshamasId = kOshamas, .targetUserGardenId = garden, .propertyType = OshamasBoostTicket2});
  EXPECT_EQ(replaced.userOshamas.boostPropertyType, OshamasBoostTicket2);
  // The remaining count starts again at the second ticket's own value; what was left of the first
  // kind is not added.
  EXPECT_EQ(replaced.userOshamas.boostEffectRestCount, ConstOshamas::BoostEffectTicket2ActivationCount());
}

TEST_F(OshamasEvent, APairSeesThePartnersBonusesFromTheSharedGarden) {
  constexpr int64_t kPairOshamas = 2;
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  // Pairing returns the id of the garden the two share, which Mio enters only further down.
  const int64_t shared = server.Pair(mio.id(), ren.id());
  // The partner owns an item that the event favours; Mio owns none.
  server.Grant(ren.id(), {{.itemType = ItemType::AvatarEquipment, .itemId = 2013, .num = 1}});
  const auto alone = mio.Call(OshamasGetSpecialEffectApiRequest{.oshamasId = kPairOshamas});
  EXPECT_EQ(alone.shareStockedEffectAvatarEquipmentCoefficientFloat, 0);
  // Only the garden Mio plays from changes between the two requests, so the difference in the
  // answers comes from it.
  mio.currentGardenId = shared;
  const auto together = mio.Call(OshamasGetSpecialEffectApiRequest{.oshamasId = kPairOshamas});
  EXPECT_FLOAT_EQ(together.shareStockedEffectAvatarEquipmentCoefficientFloat, 3.5f);
  // Ren holds the item but was never made to wear it, so the bonus for equipped items stays 0
  // while the one for owned items counts.
  EXPECT_EQ(together.shareEquippedEffectAvatarEquipmentCoefficientFloat, 0);
  // Mio's own list stays without a valid entry: the partner's bonus is reported in the shared
  // fields and not mixed in with hers.
  EXPECT_TRUE(std::ranges::none_of(together.stockedEffectAvatarEquipmentCoefficientList,
                                   [](const auto& coefficient) { return coefficient.isValid; }));
}

}  // namespace
}  // namespace velmora
