#include <gmock/gmock.h>

#include "devserver/services/ranks.h"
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
