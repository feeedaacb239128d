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
FarmHarvestListApiResponse HarvestOnce(DevServer& server, ApiUser& user) {
  server.Grant(user.id(), {{.itemType = ItemType::Seed, .itemId = kTomatoSeed, .num = 1}});
  const UserDataInfo data = user.Data();
  const int64_t plot = data.userFarmList.at(0).id;
  const int64_t seed = FindBy(data.userSeedList, &UserSeedInfo::seedId, kTomatoSeed)->id;
  const UserFarmInfo planted =
      user.Call(FarmPlantListApiRequest{.plantSeedSetList = {{seed, plot}}}).userFarmList.at(0);
  server.MoveClock(TimeSpan::FromSeconds(planted.harvestDuration));
  return user.Call(FarmHarvestListApiRequest{.userFarmIdList = {plot}});
}

int64_t EventPointsIn(const std::vector<ItemMI>& rewards) {
  int64_t points = 0;
  for (const ItemMI& item : rewards) {
    if (item.itemType == ItemType::Property &&
        item.itemId == static_cast<int64_t>(PropertyType::CollectionEventHarvestPoint))
      points += item.num;
  }
  return points;
}

TEST(CollectionEvents, HarvestsEarnPointsThatPayEachMilestoneOnceOnBothTracks) {
  DevServer server;
  ApiUser mio = server.NewUser();
  int64_t answered = 0;
  for (int harvest = 0; harvest < 3; ++harvest) answered += EventPointsIn(HarvestOnce(server, mio).rewardItemList);
  const auto history = mio.Call(CollectionEventGetPointHistoryApiRequest{.collectionEventId = kEvent});
  ASSERT_EQ(history.userCollectionEventPointHistoryList.size(), 3u);
  EXPECT_EQ(answered, history.userCollectionEventPointHistoryList.back().totalPoint)
      << "each harvest's answer carries the points that the app counts";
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

  const auto own = mio.Call(CollectionEventGetRankingApiRequest{.collectionEventId = kEvent}).userRanking;
  ASSERT_TRUE(own);
  EXPECT_GT(own->rank, 1) << "behind the stand-ins";

  server.SetEventPhase("collectionEvent", kEvent, devserver::EventPhase::Aggregation);
  const CollectionEventReceiveRankingRewardApiRequest ranking{.collectionEventId = kEvent};
  EXPECT_FALSE(
      mio.Call(CollectionEventGetReceivableRewardApiRequest{.collectionEventId = kEvent}).rankingRewardList.empty());
  EXPECT_FALSE(mio.Call(ranking).rewardItemList.empty()) << "in the band of the final place";
  EXPECT_EQ(mio.RefusalOf(ranking), "Already received");
  EXPECT_TRUE(
      mio.Call(CollectionEventGetReceivableRewardApiRequest{.collectionEventId = kEvent}).rankingRewardList.empty());
}

}  // namespace
}  // namespace velmora
