#include "records/endpoints/fashion_contest.h"

#include <gmock/gmock.h>

#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/contest.h"
#include "records/endpoints/avatar.h"
#include "records/endpoints/user.h"
#include "rules/fashion_contest.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

constexpr int64_t kRunningSingle = 2;  // Runs on any day.
constexpr int64_t kNextPair = 3;       // Takes entries until the running one ends, and starts then.
constexpr int32_t kVotesPerDay = 10;

class FashionContests : public testing::Test {
 protected:
  FashionContests() { UseShippedMaster(); }

  FashionContestExtractUserContestListApiResponse Extract(ApiUser& user, int64_t contestId = kRunningSingle) {
    return user.Call(FashionContestExtractUserContestListApiRequest{.fashionContestId = contestId});
  }
  int Coins(ApiUser& user) { return ItemUtil::GetPossessionNum(user.Data(), PropertyType::Coin); }

  DevServer server;
  ApiUser voter = server.NewUser("Chika");
};

// The contest's windows, the garden's badge and the entry's confirmation read the entry window as the server does: an
// entry a second before its end is taken, one at its end is not, whichever contest takes entries then.
TEST_F(FashionContests, AtTheEndOfTheEntryWindowTheServerRefusesWhatTheAppNoLongerOffers) {
  const FashionContestMB& contest = GetMasterOf<FashionContestMB>().Require(kRunningSingle);
  const DateTime end = FashionContestUtil::GetEntryEndDate(contest);
  const FashionContestEntryApiRequest entry{.fashionContestId = kRunningSingle,
                                            .targetUserGardenIdList = {voter.Data().userGardenList[0].id}};
  server.MoveClock(end - TimeSpan::FromSeconds(1) - server.Now());
  EXPECT_TRUE(FashionContestUtil::IsInEntryWindow(contest, server.Now()));
  EXPECT_EQ(FashionContestUtil::FindEntryContest(server.Now()), &contest);
  EXPECT_EQ(voter.RefusalOf(entry), "");
  server.MoveClock(TimeSpan::FromSeconds(1));
  ASSERT_GE(server.Now(), end);  // By as long as the calls take: the server's clock runs on.
  EXPECT_FALSE(FashionContestUtil::IsInEntryWindow(contest, server.Now()));
  EXPECT_NE(FashionContestUtil::FindEntryContest(server.Now()), &contest);
  EXPECT_THAT(voter.RefusalOf(entry), testing::HasSubstr("ntryable fashionContest"));
}

TEST_F(FashionContests, AVoterSpendsTheDaysVotesOnlyOnWhatWasOffered) {
  const auto first = Extract(voter);
  EXPECT_EQ(first.restVoteNum, kVotesPerDay);
  ASSERT_EQ(first.fashionContestCandidateList.size(), 2u);
  const auto& [left, right] = std::tie(first.fashionContestCandidateList[0], first.fashionContestCandidateList[1]);
  // Two other entries that share nobody, each with its outfit.
  for (const int64_t userId : {left.userId, left.shareUserId}) {
    EXPECT_NE(userId, voter.id());
    if (userId > 0) EXPECT_NE(userId, right.userId);
  }
  EXPECT_THAT(Map(first.userFashionContestAvatarList, &UserFashionContestAvatarInfo::userId),
              testing::UnorderedElementsAre(left.userId, right.userId));

  const FashionContestVoteUserContestApiRequest stranger{.selectedFashionContestCandidateId = left.id,
                                                         .notSelectedFashionContestCandidateId = left.id + 999};
  EXPECT_EQ(voter.RefusalOf(stranger), "These entries cannot be voted on");

  const int coins = Coins(voter);
  const auto vote = voter.Call(FashionContestVoteUserContestApiRequest{
      .selectedFashionContestCandidateId = left.id, .notSelectedFashionContestCandidateId = right.id});
  EXPECT_EQ(vote.restVoteNum, kVotesPerDay - 1);
  // Both were new, so the first choice agrees with the majority and earns the contest's vote reward.
  ASSERT_EQ(vote.rewardItemList.size(), 1u);
  EXPECT_EQ(Coins(voter), coins + vote.rewardItemList.front().num);
  // The same pair cannot be voted on twice.
  EXPECT_EQ(voter.RefusalOf(FashionContestVoteUserContestApiRequest{.selectedFashionContestCandidateId = left.id,
                                                                    .notSelectedFashionContestCandidateId = right.id}),
            "These entries were not offered");

  for (int i = 1; i < kVotesPerDay; ++i) {
    const auto pair = Extract(voter).fashionContestCandidateList;
    ASSERT_EQ(pair.size(), 2u);
    voter.Call(FashionContestVoteUserContestApiRequest{.selectedFashionContestCandidateId = pair[0].id,
                                                       .notSelectedFashionContestCandidateId = pair[1].id});
  }
  const auto spent = Extract(voter);
  EXPECT_EQ(spent.restVoteNum, 0);
  EXPECT_TRUE(spent.fashionContestCandidateList.empty());

  const auto history = voter.Call(FashionContestGetVoteAndVotedUserListApiRequest{
      .fashionContestId = kRunningSingle, .targetUserGardenId = voter.Data().userGardenList[0].id});
  EXPECT_FALSE(history.voteFashionContestCandidateList.empty());
  EXPECT_TRUE(history.votedFashionContestCandidateList.empty());

  // A new day brings the votes back.
  server.MoveClock(TimeSpan::FromDays(1));
  EXPECT_EQ(Extract(voter).restVoteNum, kVotesPerDay);
}

TEST_F(FashionContests, APairDrawnYesterdayMayStillBeVotedOnWithTodaysVotes) {
  for (int vote = 0; vote < kVotesPerDay - 1; ++vote) {
    const auto pair = Extract(voter).fashionContestCandidateList;
    ASSERT_EQ(pair.size(), 2u);
    voter.Call(FashionContestVoteUserContestApiRequest{.selectedFashionContestCandidateId = pair[0].id,
                                                       .notSelectedFashionContestCandidateId = pair[1].id});
  }
  // The last vote of the day is drawn late and cast after midnight, as a player who left the vote open would.
  const auto pair = Extract(voter).fashionContestCandidateList;
  ASSERT_EQ(pair.size(), 2u);
  const DateTime now = server.Now();
  server.MoveClock(DateTimeExtends::GetStartOfNextDay(now).AddMinutes(5) - now);
  const FashionContestVoteUserContestApiRequest vote{.selectedFashionContestCandidateId = pair[0].id,
                                                     .notSelectedFashionContestCandidateId = pair[1].id};
  EXPECT_EQ(voter.Call(vote).restVoteNum, kVotesPerDay - 1);  // The new day's votes, one spent.
  // The pair is spent with the vote, as on any day.
  EXPECT_EQ(voter.RefusalOf(vote), "These entries were not offered");
}

// A pair enters as its entry dialog shows it, with both: the partner who has not entered yet takes part in the
// outfit worn then, and an entry of their own puts the one they chose in its place.
TEST_F(FashionContests, APairEntryHoldsThePartnersWornOutfitUntilTheirOwnEntry) {
  constexpr int64_t kTwinBuns = 1007;
  ApiUser yijun = server.NewUser("怡君");
  ApiUser zhiming = server.NewUser("志明", GenderType::Male);
  const int64_t shared = server.Pair(yijun.id(), zhiming.id());
  yijun.currentGardenId = zhiming.currentGardenId = shared;
  const UserAvatarInfo worn = *zhiming.Data().userAvatar;
  ASSERT_GT(worn.topsId, 0);
  const auto outfitsSeenBy = [&](ApiUser& user) {
    return user.Call(FashionContestGetDetailApiRequest{.fashionContestId = kNextPair, .targetUserGardenId = shared});
  };

  yijun.Call(FashionContestEntryApiRequest{.fashionContestId = kNextPair, .targetUserGardenIdList = {shared}});
  const auto entered = outfitsSeenBy(yijun);
  ASSERT_TRUE(entered.userFashionContestAvatar && entered.shareUserFashionContestAvatar)
      << "the pair's entry holds one partner";
  EXPECT_EQ(entered.shareUserFashionContestAvatar->userId, zhiming.id());
  EXPECT_EQ(entered.shareUserFashionContestAvatar->userGardenId, shared);
  EXPECT_EQ(entered.shareUserFashionContestAvatar->topsId, worn.topsId);
  EXPECT_EQ(entered.shareUserFashionContestAvatar->hairId, worn.hairId);

  server.Grant(zhiming.id(), {{.itemType = ItemType::AvatarEquipment, .itemId = kTwinBuns, .num = 1}});
  AvatarUpdateApiRequest chosen;
  static_cast<AvatarOutfit&>(chosen) = worn;
  chosen.hairId = kTwinBuns;
  chosen.deckNo = 1;
  zhiming.Call(chosen);
  zhiming.Call(FashionContestEntryApiRequest{.fashionContestId = kNextPair, .targetUserGardenIdList = {shared}});
  const auto own = outfitsSeenBy(yijun);
  ASSERT_TRUE(own.shareUserFashionContestAvatar);
  EXPECT_EQ(own.shareUserFashionContestAvatar->hairId, kTwinBuns) << "his own entry did not replace the worn outfit";
  EXPECT_EQ(own.userFashionContest->id, entered.userFashionContest->id) << "the garden entered twice";
  // Her entry again leaves the outfit that he chose.
  yijun.Call(FashionContestEntryApiRequest{.fashionContestId = kNextPair, .targetUserGardenIdList = {shared}});
  EXPECT_EQ(outfitsSeenBy(yijun).shareUserFashionContestAvatar->hairId, kTwinBuns);
}

TEST_F(FashionContests, APairEntryIsVotedOnBoostedAndPaidOnce) {
  ApiUser aoi = server.NewUser("Aoi");
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  const int64_t shared = server.Pair(aoi.id(), ren.id());
  aoi.currentGardenId = shared;

  using Entry = FashionContestEntryApiRequest;
  EXPECT_EQ(aoi.RefusalOf(Entry{.fashionContestId = kRunningSingle, .targetUserGardenIdList = {shared}}),
            "Unentryable fashionContest specified. fashionContestId");
  EXPECT_EQ(aoi.RefusalOf(Entry{.fashionContestId = kNextPair}), "targetUserGardenIdList is not specified");
  EXPECT_EQ(
      aoi.RefusalOf(Entry{.fashionContestId = kNextPair, .targetUserGardenIdList = {aoi.Data().userGardenList[0].id}}),
      "The garden cannot enter this fashion contest");
  aoi.Call(Entry{.fashionContestId = kNextPair, .targetUserGardenIdList = {shared}});
  ren.Call(Entry{.fashionContestId = kNextPair, .targetUserGardenIdList = {shared}});

  const auto detail =
      ren.Call(FashionContestGetDetailApiRequest{.fashionContestId = kNextPair, .targetUserGardenId = shared});
  ASSERT_TRUE(detail.userFashionContest && detail.userFashionContestAvatar && detail.shareUserFashionContestAvatar);
  EXPECT_EQ(detail.userFashionContest->userId, aoi.id());  // One entry for the garden, kept by who entered first.
  EXPECT_EQ(detail.userFashionContestAvatar->userId, ren.id());
  EXPECT_EQ(detail.shareUserFashionContestAvatar->userId, aoi.id());

  // At the start the pair is among those offered, until the voter has seen it.
  const FashionContestMB& contest = GetMasterOf<FashionContestMB>().Require(kNextPair);
  server.MoveClock(contest.startDate.AddHours(1) - server.MoveClock(TimeSpan()));
  bool isOffered = false;
  for (int i = 0; i < kVotesPerDay && !isOffered; ++i) {
    const auto pair = Extract(voter, kNextPair).fashionContestCandidateList;
    ASSERT_EQ(pair.size(), 2u);
    const auto ours = std::ranges::find(pair, aoi.id(), &FashionContestCandidateInfo::userId);
    isOffered = ours != pair.end();
    const auto& chosen = isOffered ? *ours : pair[0];
    const auto& other = &chosen == &pair[0] ? pair[1] : pair[0];
    voter.Call(FashionContestVoteUserContestApiRequest{.selectedFashionContestCandidateId = chosen.id,
                                                       .notSelectedFashionContestCandidateId = other.id});
  }
  ASSERT_TRUE(isOffered);
  const auto voted = aoi.Call(
      FashionContestGetVoteAndVotedUserListApiRequest{.fashionContestId = kNextPair, .targetUserGardenId = shared});
  EXPECT_THAT(Map(voted.votedFashionContestCandidateList, &FashionContestCandidateInfo::userId),
              testing::ElementsAre(voter.id()));

  using Boost = FashionContestUseBoostTicketApiRequest;
  const Boost boost{.fashionContestId = kNextPair, .targetUserGardenId = shared};
  EXPECT_EQ(aoi.RefusalOf(boost), "No boost ticket is left");
  server.Grant(aoi.id(), {{.itemType = ItemType::Property, .itemId = int64_t(PropertyType::BoostTicket), .num = 2}});
  const auto boosted = aoi.Call(boost);
  EXPECT_EQ(boosted.restBoostTicketNum, 1);
  const auto again = aoi.Call(boost);
  EXPECT_EQ(again.boostLimitTime - boosted.boostLimitTime, TimeSpan::FromHours(1));  // A second one extends it.

  const int orbs = aoi.Data().userCurrency->total();
  server.MoveClock(contest.endDate.AddHours(1) - server.MoveClock(TimeSpan()));
  const auto paid = aoi.Call(UserFetchApiRequest{});
  EXPECT_GT(aoi.Data().userCurrency->total(), orbs);
  EXPECT_TRUE(std::ranges::any_of(paid.userNotificationList, [](const UserNotificationInfo& notice) {
    return notice.notificationNoticeEventType == NotificationNoticeEventType::FashionContestAward &&
           notice.message.value_or("").ends_with(Format("web/en/fashion-contest?award={0}", kNextPair));
  }));
  const int afterwards = aoi.Data().userCurrency->total();
  aoi.Call(UserFetchApiRequest{});
  EXPECT_EQ(aoi.Data().userCurrency->total(), afterwards);
}

}  // namespace
}  // namespace velmora
