#include <gmock/gmock.h>

#include "devserver/services/ranks.h"
#include "server/records/endpoints/battle.h"
#include "server/records/endpoints/collection_event.h"
#include "server/records/endpoints/gacha.h"
#include "server/records/endpoints/garden_point.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

TEST(Rankings, EqualScoresShareARank) {
  const auto ranking =
      devserver::Ranked<GPRankingInfo>({{.gp = 5}, {.gp = 9}, {.gp = 1}, {.gp = 5}}, &GPRankingInfo::gp);
  EXPECT_THAT(Map(ranking, &GPRankingInfo::rank), testing::ElementsAre(1, 2, 2, 4));
}

TEST(Rankings, EveryPlayerIsRankedOnceAndAnEventOnlyByItsPoints) {
  DevServer server;
  ApiUser mio = server.NewUser();
  server.Pair(mio.id(), server.NewUser("Ren", GenderType::Male).id());
  GardenPointGetGPWithIslandRankingApiRequest gardens;
  gardens.groupId = mio.Data().userGardenList.front().groupId;
  EXPECT_EQ(mio.Call(gardens).gpRankingList.size(), 2u);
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
  ASSERT_FALSE(paid.rewardItemList.empty()) << "alone in the group, first place";
  EXPECT_THAT(mio.Data().userDetail->receivedGPRankingRewardIdList, testing::ElementsAre(7));
  EXPECT_EQ(mio.RefusalOf(gardens), "Already received");

  EXPECT_EQ(mio.RefusalOf(GardenPointReceiveRankingRewardApiRequest{.rankingType = RankingType::HgpWithIslandRanking}),
            "Not ranked for a reward")
      << "the own garden is in no couples' ranking";
  EXPECT_EQ(mio.RefusalOf(BattleReceiveRankingRewardApiRequest{}), "Not ranked for a reward") << "no battle won yet";
  EXPECT_TRUE(mio.Data().userDetail->receivedBattleRankingRewardIdList.empty());
}

}  // namespace
}  // namespace velmora
