#include <gmock/gmock.h>

#include "base/lists.h"
#include "server/records/endpoints/collection_event.h"
#include "server/records/endpoints/farm.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

constexpr int64_t kTomatoSeed = 10130002;
constexpr int64_t kEvent = 1;

// Plants a tomato on the first plot and harvests it.
void HarvestOnce(DevServer& server, ApiUser& user) {
  server.Grant(user.id(), {{.itemType = ItemType::Seed, .itemId = kTomatoSeed, .num = 1}});
  const UserDataInfo data = user.Data();
  const int64_t plot = data.userFarmList.at(0).id;
  const int64_t seed = FindBy(data.userSeedList, &UserSeedInfo::seedId, kTomatoSeed)->id;
  const UserFarmInfo planted =
      user.Call(FarmPlantListApiRequest{.plantSeedSetList = {{seed, plot}}}).userFarmList.at(0);
  server.MoveClock(TimeSpan::FromSeconds(planted.harvestDuration));
  user.Call(FarmHarvestListApiRequest{.userFarmIdList = {plot}});
}

TEST(CollectionEvents, HarvestsEarnPointsThatPayEachMilestoneOnceOnBothTracks) {
  DevServer server;
  ApiUser mio = server.NewUser();
  for (int harvest = 0; harvest < 3; ++harvest) HarvestOnce(server, mio);
  const auto history = mio.Call(CollectionEventGetPointHistoryApiRequest{.collectionEventId = kEvent});
  ASSERT_EQ(history.userCollectionEventPointHistoryList.size(), 3u);
  const auto due = mio.Call(CollectionEventGetReceivableRewardApiRequest{.collectionEventId = kEvent});
  EXPECT_GT(due.maxCollectionEventPoint, 0);
  ASSERT_FALSE(due.milestoneRewardList.empty()) << due.maxCollectionEventPoint;
  ASSERT_FALSE(due.royalMilestoneRewardList.empty());

  const CollectionEventReceiveMilestoneRewardApiRequest one{.collectionEventId = kEvent, .point = 100};
  EXPECT_FALSE(mio.Call(one).rewardItemList.empty());
  EXPECT_EQ(mio.RefusalOf(one), "Milestone not receivable") << "received already";
  EXPECT_EQ(mio.RefusalOf(CollectionEventReceiveMilestoneRewardApiRequest{.collectionEventId = kEvent, .point = 10000}),
            "Milestone not receivable")
      << "not reached";
  EXPECT_FALSE(mio.Call(CollectionEventReceiveMilestoneRewardApiRequest{.collectionEventId = kEvent, .isRoyal = true})
                   .rewardItemList.empty())
      << "point 0: the whole royal track that is due";
  const auto left = mio.Call(CollectionEventGetReceivableRewardApiRequest{.collectionEventId = kEvent});
  EXPECT_THAT(left.receivedMilestoneRewardPointList, testing::Contains(100));
  EXPECT_TRUE(left.royalMilestoneRewardList.empty());
  EXPECT_TRUE(left.rankingRewardList.empty()) << "the event still runs";
  EXPECT_EQ(mio.RefusalOf(CollectionEventReceiveRankingRewardApiRequest{.collectionEventId = kEvent}),
            "Not ranked for a reward");

  server.MoveClock(DateTime(2099, 12, 2) - server.Now());
  const CollectionEventReceiveRankingRewardApiRequest ranking{.collectionEventId = kEvent};
  EXPECT_FALSE(
      mio.Call(CollectionEventGetReceivableRewardApiRequest{.collectionEventId = kEvent}).rankingRewardList.empty());
  EXPECT_FALSE(mio.Call(ranking).rewardItemList.empty()) << "alone, in first place";
  EXPECT_EQ(mio.RefusalOf(ranking), "Already received");
  EXPECT_TRUE(
      mio.Call(CollectionEventGetReceivableRewardApiRequest{.collectionEventId = kEvent}).rankingRewardList.empty());
}

}  // namespace
}  // namespace velmora
