#include <gmock/gmock.h>

#include <filesystem>

#include "base/compression.h"
#include "base/files.h"
#include "base/json.h"
#include "base/lists.h"
#include "devserver/services/collection_events.h"
#include "master/master_record.h"
#include "records/endpoints/avatar.h"
#include "records/endpoints/collection_event.h"
#include "records/endpoints/farm.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

constexpr int64_t kTomatoSeed = 10130002;
constexpr int64_t kLoveSeed = 20130001;  // For a shared garden.
constexpr int64_t kEvent = 1;

// Plants a tomato on the first plot and harvests it.
FarmHarvestListApiResponse HarvestOnce(DevServer& server, ApiUser& user) {
  const int64_t kind = user.currentGardenId == 0 ? kTomatoSeed : kLoveSeed;
  server.Grant(user.id(), {{.itemType = ItemType::Seed, .itemId = kind, .num = 1}});
  const UserDataInfo data = user.Data();
  const auto here = Filter(data.userFarmList, [&](const UserFarmInfo& farm) {
    return user.currentGardenId == 0 || farm.userGardenId == user.currentGardenId;
  });
  const int64_t plot = here.at(0).id;
  const int64_t seed = FindBy(data.userSeedList, &UserSeedInfo::seedId, kind)->id;
  const auto farms = user.Call(FarmPlantListApiRequest{.plantSeedSetList = {{seed, plot}}}).userFarmList;
  const UserFarmInfo planted = *FindBy(farms, &UserFarmInfo::id, plot);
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

constexpr int64_t kPairEvent = 2;
constexpr int64_t kCoupleEvent = 3;

// The shipped content with an event for pairs and one for couples beside the first, alike in all else.
void WriteContentWithEventsForTwo(const std::string& folder) {
  std::filesystem::copy(ExecutableFolder() + "/../content/served", folder, std::filesystem::copy_options::recursive);
  const std::string table = folder + "/master/collectionEvent.acp";
  JsonValue book = FromJson<JsonValue>(GzipDecompress(ReadFile(table)));
  JsonValue rows = book["BookList"];
  for (const auto& [id, subType] :
       {std::pair(kPairEvent, CollectionEventSubType::Pair), std::pair(kCoupleEvent, CollectionEventSubType::Couple)}) {
    JsonValue row = book["BookList"].items().at(0);
    row.Set("id", id);
    row.Set("subType", static_cast<int>(subType));
    rows.Add(std::move(row));
  }
  book.Set("BookList", std::move(rows));
  WriteFileAtomically(table, GzipCompress(ToJson(book)));
}

// In an event for two, the own row is that of the garden being shown, and a couple's event ranks couples only.
TEST(CollectionEvents, AnEventForTwoRanksTheGardenBeingShownAndACoupleEventOnlyCouples) {
  TemporaryFolder content;
  WriteContentWithEventsForTwo(content.path());
  DevServer server({.contentFolder = content.path()});
  ApiUser mio = server.NewUser();
  const ApiUser ren = server.NewUser("Ren", GenderType::Male);
  const ApiUser sora = server.NewUser("Sora", GenderType::Male);
  const int64_t withRen = server.Pair(mio.id(), ren.id());
  const int64_t withSora = server.Pair(mio.id(), sora.id());
  mio.currentGardenId = withRen;
  // Each harvest earns by its crops' quality, so the two in Ren's garden may differ.
  int64_t renPoints = 0;
  for (int harvest = 0; harvest < 2; ++harvest) renPoints += EventPointsIn(HarvestOnce(server, mio).rewardItemList) / 3;
  mio.currentGardenId = withSora;
  const int64_t soraPoints = EventPointsIn(HarvestOnce(server, mio).rewardItemList) / 3;
  ASSERT_GT(soraPoints, 0);
  ASSERT_GT(renPoints, 0);

  const auto pair = mio.Call(CollectionEventGetRankingApiRequest{.collectionEventId = kPairEvent});
  ASSERT_TRUE(pair.userRanking);
  EXPECT_EQ(pair.userRanking->shareUserId, sora.id()) << "the garden being shown, not the richer one";
  EXPECT_EQ(pair.userRanking->point, soraPoints);
  mio.currentGardenId = withRen;
  EXPECT_EQ(mio.Call(CollectionEventGetRankingApiRequest{.collectionEventId = kPairEvent}).userRanking->point,
            renPoints);
  mio.currentGardenId = 0;
  EXPECT_FALSE(mio.Call(CollectionEventGetRankingApiRequest{.collectionEventId = kPairEvent}).userRanking)
      << "the own garden has no partner";

  mio.currentGardenId = withRen;
  const auto couple = mio.Call(CollectionEventGetRankingApiRequest{.collectionEventId = kCoupleEvent});
  EXPECT_FALSE(couple.userRanking) << "a pair that is not a couple";
  EXPECT_FALSE(couple.topRankingList.empty()) << "the stand-in couple";
  for (const auto& row : couple.topRankingList) EXPECT_NE(row.userId, mio.id());
}

// Puts on a piece in the place of its kind, owning it first.
void Wear(DevServer& server, ApiUser& user, int64_t AvatarOutfit::* place, int64_t equipmentId) {
  server.Grant(user.id(), {{.itemType = ItemType::AvatarEquipment, .itemId = equipmentId, .num = 1}});
  AvatarUpdateApiRequest wearing;
  static_cast<AvatarOutfit&>(wearing) = *user.Data().userAvatar;
  wearing.*place = equipmentId;
  wearing.deckNo = 1;
  user.Call(wearing);
}

// Worn pieces of the event raise its points, pieces of its brands too, each up to its cap; in an event for two the
// partner's bonus is added, and a piece that is only owned counts for nothing.
TEST(CollectionEvents, WornPiecesAndThePartnersRaiseTheHarvestsPoints) {
  constexpr int64_t kEventHair = 1008;  // 12.5%, of a brand of the event.
  constexpr int64_t kEventTops = 2007;  // 8%, of a brand of the event.
  constexpr int64_t kOwnedTops = 2009;  // 10%, never worn.
  constexpr float kBrandPercent = 5;
  TemporaryFolder content;
  WriteContentWithEventsForTwo(content.path());
  DevServer server({.contentFolder = content.path()});
  ApiUser mio = server.NewUser();
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  mio.currentGardenId = server.Pair(mio.id(), ren.id());
  Wear(server, mio, &AvatarOutfit::hairId, kEventHair);
  server.Grant(mio.id(), {{.itemType = ItemType::AvatarEquipment, .itemId = kOwnedTops, .num = 1}});
  Wear(server, ren, &AvatarOutfit::topsId, kEventTops);

  const auto effect = mio.Call(CollectionEventGetSpecialEffectApiRequest{.collectionEventId = kPairEvent});
  const auto validIds = [](const auto& entries) {
    std::vector<int64_t> ids;
    for (const auto& entry : entries) {
      if (entry.isValid) ids.push_back(entry.avatarEquipmentId);
    }
    return ids;
  };
  EXPECT_THAT(validIds(effect.mainEffectAvatarEquipmentCoefficientList), testing::ElementsAre(kEventHair))
      << "only the worn piece counts";
  EXPECT_THAT(validIds(effect.subEffectAvatarEquipmentCoefficientList), testing::ElementsAre(kEventHair))
      << "the worn piece of the event's brands";
  EXPECT_EQ(effect.shareMainEffectAvatarEquipmentCoefficient, 8);
  EXPECT_EQ(effect.shareSubEffectAvatarEquipmentCoefficient, 5);
  const auto single = mio.Call(CollectionEventGetSpecialEffectApiRequest{.collectionEventId = kEvent});
  EXPECT_EQ(single.shareMainEffectAvatarEquipmentCoefficient, 0) << "an event for one has no partner's share";

  // One harvest earns in every running event: Mio's own bonus alone in the event for one, the pair's in the event for
  // two, and hers alone again in the couples' event, which a pair that is no couple plays apart.
  const FarmHarvestListApiResponse harvest = HarvestOnce(server, mio);
  std::vector<int64_t> points;
  for (const int64_t event : {kEvent, kPairEvent, kCoupleEvent}) {
    const auto history = mio.Call(CollectionEventGetPointHistoryApiRequest{.collectionEventId = event})
                             .userCollectionEventPointHistoryList;
    ASSERT_EQ(history.size(), 1u) << event;
    points.push_back(history.front().additionalPoint);
  }
  const float own = 12.5f + kBrandPercent;
  const float pair = own + 8 + 5;
  UseShippedMaster();
  const UserFarmInfo& harvested = harvest.userFarmList.at(0);
  const CropMB& crop = GetMasterOf<CropMB>().Require(harvested.cropId);
  const auto earns = [&](float percent) {
    return devserver::HarvestPointsOf(crop, harvested.quality, harvested.num, percent);
  };
  EXPECT_EQ(points, (std::vector<int64_t>{earns(own), earns(pair), earns(own)}));
}

// A crop earns its base points for each unit, raised by its rarity and its quality, by other factors when it grows for
// over six hours; the caps lower what a large harvest adds.
TEST(CollectionEvents, AHarvestsPointsFollowTheCropsBaseRarityQualityAndGrowingTime) {
  UseShippedMaster();
  const CropMB& tomato = GetMasterOf<CropMB>().Require(201);  // N, 2 points, a minute.
  const CropMB& golden = GetMasterOf<CropMB>().Require(603);  // UR, 20 points, four hours.
  CropMB slow = golden;
  slow.harvestDuration = 7 * 60 * 60;
  CropMB unrated = tomato;
  unrated.rarity = RarityType::None;
  const struct {
    const char* what;
    const CropMB& crop;
    QualityType quality;
    int32_t count;
    float bonus;
    int32_t points;
  } cases[] = {
      {"rarity N, quality C", tomato, QualityType::C, 3, 0, 6},
      {"quality SS", tomato, QualityType::SS, 10, 0, 23},           // 2 * 10 * 1.15
      {"rarity UR, quality A", golden, QualityType::A, 2, 0, 143},  // 20 * 2 * 3.4 * 1.05
      {"over six hours", slow, QualityType::A, 2, 0, 132},          // 20 * 2 * 3.2 * 1.03
      {"with a bonus", tomato, QualityType::C, 3, 50, 9},
      {"no crop", golden, QualityType::SS, 0, 50, 0},
      {"a rarity without a factor", unrated, QualityType::C, 3, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(devserver::HarvestPointsOf(c.crop, c.quality, c.count, c.bonus), c.points) << c.what;
  }
}

TEST(CollectionEvents, HarvestsEarnPointsThatPayEachMilestoneOnceOnBothTracks) {
  DevServer server;
  ApiUser mio = server.NewUser();
  // A tomato earns a few points: harvest until the first milestone, of 100, is due.
  int64_t answered = 0;
  size_t harvests = 0;
  while (answered < 100 && harvests < 100) {
    answered += EventPointsIn(HarvestOnce(server, mio).rewardItemList);
    ++harvests;
  }
  const auto history = mio.Call(CollectionEventGetPointHistoryApiRequest{.collectionEventId = kEvent});
  ASSERT_EQ(history.userCollectionEventPointHistoryList.size(), harvests);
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
