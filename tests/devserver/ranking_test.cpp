#include <gmock/gmock.h>

#include "base/strings.h"
#include "master/constants/event.h"

#include "devserver/core/database.h"
#include "devserver/services/ranks.h"
#include "records/endpoints/battle.h"
#include "records/endpoints/collection_event.h"
#include "records/endpoints/develop.h"
#include "records/endpoints/gacha.h"
#include "records/endpoints/garden_point.h"
#include "records/endpoints/user.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

TEST(Rankings, EqualScoresShareARank) {
  const auto ranking =
      devserver::Ranked<GPRankingInfo>({{.gp = 5}, {.gp = 9}, {.gp = 1}, {.gp = 5}}, &GPRankingInfo::gp);
  EXPECT_THAT(Map(ranking, &GPRankingInfo::rank), testing::ElementsAre(1, 2, 2, 4));
}

std::vector<int64_t> UsersOf(const auto& entries) {
  return Map(entries, [](const auto& entry) { return entry.userId; });
}

TEST(Rankings, EveryPlayerIsRankedOnceAndAnEventOnlyByItsPoints) {
  DevServer server;
  ApiUser mio = server.NewUser();
  const ApiUser ren = server.NewUser("Ren", GenderType::Male);
  server.Pair(mio.id(), ren.id());
  GardenPointGetGPWithIslandRankingApiRequest gardens;
  gardens.groupId = mio.Data().userGardenList.front().groupId;
  const auto ranked = UsersOf(mio.Call(gardens).gpRankingList);
  EXPECT_EQ(std::ranges::count(ranked, mio.id()) + std::ranges::count(ranked, ren.id()), 2);
  EXPECT_EQ(ranked.size(), DistinctBy(ranked).size());
  EXPECT_FALSE(mio.Call(CollectionEventGetRankingApiRequest{.collectionEventId = 1}).userRanking);
  EXPECT_FALSE(mio.Call(GachaGetGachaBoxListApiRequest{}).gachaBoxDetailList.empty());
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(Rankings, ARankingRewardPaysThePlacesBandOnceAndRefusesAPlaceInNone) {
  DevServer server;
  ApiUser mio = server.NewUser();
  const GardenPointReceiveRankingRewardApiRequest gardens{.rankingType = RankingType::GPWithIslandRanking};
  const auto paid = mio.Call(gardens);
  ASSERT_FALSE(paid.rewardItemList.empty()) << "behind the stand-ins, in the second band";
  EXPECT_THAT(mio.Data().userDetail->receivedGPRankingRewardIdList, testing::ElementsAre(8));
  EXPECT_EQ(mio.RefusalOf(gardens), "Already received");

  EXPECT_EQ(mio.RefusalOf(GardenPointReceiveRankingRewardApiRequest{.rankingType = RankingType::HgpWithIslandRanking}),
            "Not ranked for a reward")
      << "the own garden is in no couples' ranking";
  EXPECT_EQ(mio.RefusalOf(BattleReceiveRankingRewardApiRequest{}), "Not ranked for a reward") << "no battle won yet";
  EXPECT_TRUE(mio.Data().userDetail->receivedBattleRankingRewardIdList.empty());
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Stand-ins fill every ranking of a new server, with profiles, so that their rows show.
TEST(Rankings, StandInsAreRankedEverywhereAndTheEventsPlaceholdersHaveProfiles) {
  DevServer server;
  ApiUser mio = server.NewUser();
  const int64_t group = mio.Data().userGardenList.front().groupId;
  GardenPointGetGPWithIslandRankingApiRequest gardens;
  gardens.groupId = group;
  gardens.rankTo = 50;
  GardenPointGetHgpWithIslandRankingApiRequest couples;
  couples.groupId = group;
  couples.rankTo = 50;
  BattleGetRankingApiRequest battles;
  battles.groupId = group;
  battles.rankTo = 50;
  const std::vector<int64_t> ranked[] = {
      UsersOf(mio.Call(gardens).gpRankingList),
      UsersOf(mio.Call(couples).gpRankingList),
      UsersOf(mio.Call(battles).battleRankingList),
      UsersOf(mio.Call(CollectionEventGetRankingApiRequest{.collectionEventId = 1}).topRankingList),
  };
  for (const auto& users : ranked) {
    ASSERT_FALSE(users.empty());
    const auto profiles = mio.Call(UserGetUserDataProfileApiRequest{.userIdList = users}).userDataProfileList;
    ASSERT_EQ(profiles.size(), users.size());
    for (const auto& profile : profiles) EXPECT_FALSE(profile.userDetail.value_or(UserDetailInfo()).name.empty());
  }
  EXPECT_EQ(ranked[0].size(), 7u) << "four alone, the couple's own gardens and Mio; no placeholder";

  UseShippedMaster();
  std::vector<int64_t> placeholders;
  for (const std::string& id : Split(ConstCollectionEvent::DummyUserIdList(), ","))
    placeholders.push_back(*ParseInt(id));
  const auto profiles = mio.Call(UserGetUserDataProfileApiRequest{.userIdList = placeholders}).userDataProfileList;
  EXPECT_EQ(profiles.size(), placeholders.size());
}

// The registered places are the day's: who comes later is in the live list, but in no daily top or reward until the
// next day's snapshot.
TEST(Rankings, RegisteredPlacesAndTheDailyTopAreTheDaysSnapshot) {
  DevServer server;
  ApiUser mio = server.NewUser();
  const int64_t group = mio.Data().userGardenList.front().groupId;
  GardenPointGetSelfGPWithIslandRankingApiRequest self;
  self.groupId = group;
  self.isIncludingRealTimeRanking = true;
  ASSERT_TRUE(mio.Call(self).gpRanking);

  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  const auto late = ren.Call(self);
  EXPECT_FALSE(late.gpRanking) << "not in today's snapshot";
  ASSERT_TRUE(late.realTimeGPRanking);
  GardenPointGetGPWithIslandRankingApiRequest gardens;
  gardens.groupId = group;
  gardens.rankTo = 50;
  // The list is the tallied day's, as the player's own line is, unless the current points are asked for.
  EXPECT_THAT(UsersOf(ren.Call(gardens).gpRankingList), testing::Not(testing::Contains(ren.id())));
  gardens.isRealTimeRanking = true;
  EXPECT_THAT(UsersOf(ren.Call(gardens).gpRankingList), testing::Contains(ren.id()));
  gardens.isRealTimeRanking = false;
  const GardenPointReceiveRankingRewardApiRequest reward{.rankingType = RankingType::GPWithIslandRanking};
  EXPECT_EQ(ren.RefusalOf(reward), "Not ranked for a reward");
  EXPECT_EQ(ren.RefusalOf(BattleReceiveRankingRewardApiRequest{}), "Not ranked for a reward");

  server.MoveClock(TimeSpan::FromDays(1));
  EXPECT_TRUE(ren.Call(self).gpRanking);
  EXPECT_FALSE(ren.Call(reward).rewardItemList.empty());
  const auto top = ren.Call(gardens).dailyTopGPRanking;
  ASSERT_TRUE(top);
  EXPECT_EQ(top->rank, 1);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A database of an older server has no lines kept for the rankings, and kept the day's places in the day's snapshot:
// the server takes the lines anew from everyone's rows when it starts, and the day's places stay the day's.
TEST(Rankings, AnOlderDatabaseIsRankedAsItWasWithTheDaysPlaces) {
  DevServer server;
  ApiUser mio = server.NewUser();
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  const int64_t group = mio.Data().userGardenList.front().groupId;
  GardenPointGetGPWithIslandRankingApiRequest registered;
  registered.groupId = group;
  registered.rankTo = 50;
  GardenPointGetGPWithIslandRankingApiRequest live = registered;
  live.isRealTimeRanking = true;
  BattleGetRankingApiRequest battles;
  battles.groupId = group;
  battles.rankTo = 50;
  const auto day = mio.Call(registered);
  server.CallAs(ren.id(), DevelopPretendGardenPointApiRequest{});
  const auto now = mio.Call(live);
  ASSERT_EQ(now.gpRankingList.front().userId, ren.id()) << "ahead of the day's places";
  ASSERT_NE(ToJson(now.gpRankingList), ToJson(day.gpRankingList));
  const BattleGetRankingApiResponse battlesBefore = mio.Call(battles);

  server.Stop();
  {
    devserver::Database database(server.folder() + "/velmora.sqlite");
    database.Run("DROP TABLE standings");
    database.Run(
        "UPDATE rows SET body = json_set(body, '$.gardens', json(?)) WHERE kind = 'RankingSnapshot' AND "
        "body ->> '$.kind' = ? AND body ->> '$.groupId' = ?",
        {ToJson(day.gpRankingList), static_cast<int64_t>(RankingType::GPWithIslandRanking), group});
    // Nobody's battles have changed since the day's places were taken.
    database.Run(
        "UPDATE rows SET body = json_set(body, '$.battles', json(?)) WHERE kind = 'RankingSnapshot' AND "
        "body ->> '$.kind' = 100",
        {ToJson(battlesBefore.battleRankingList)});
  }
  server.Start();
  EXPECT_EQ(ToJson(mio.Call(registered)), ToJson(day));
  EXPECT_EQ(ToJson(mio.Call(live).gpRankingList), ToJson(now.gpRankingList));
  EXPECT_EQ(ToJson(mio.Call(battles)), ToJson(battlesBefore));
  GardenPointGetSelfGPWithIslandRankingApiRequest self;
  self.groupId = group;
  self.isIncludingRealTimeRanking = true;
  const auto own = ren.Call(self);
  ASSERT_TRUE(own.gpRanking && own.realTimeGPRanking);
  EXPECT_GT(own.gpRanking->rank, 1);
  EXPECT_EQ(own.realTimeGPRanking->rank, 1);
}

}  // namespace
}  // namespace velmora
