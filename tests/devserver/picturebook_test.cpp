/*
 * Checks how the collection book records crops, equipment and animals, and how its stages are
 * claimed for rewards. A status entry arises when something is gained, the cleared stages are
 * derived from it, and a claim marks them as taken so that they pay once. Most tests set up the
 * gain through server helpers, while others go through the real farm and animal requests. The last
 * test is about the tutorial's first dig and uses its own server.
 */
#include "records/endpoints/picturebook.h"

#include <gmock/gmock.h>

#include "base/lists.h"
#include "master/tables/garden.h"
#include "master/tables/task.h"
#include "records/endpoints/animal.h"
#include "records/endpoints/farm.h"
#include "records/endpoints/tutorial.h"
#include "rules/item.h"
#include "rules/picturebook.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

constexpr int64_t kTomatoSeed = 10130002;

class Picturebook : public testing::Test {
 protected:
  Picturebook() { UseShippedMaster(); }

  // Harvests one plot of tomatoes, which records the crop in the book.
  UserPicturebookStatusInfo HarvestTomatoes() {
    server.Grant(mio.id(), {{.itemType = ItemType::Seed, .itemId = kTomatoSeed, .num = 1}});
    UserDataInfo data = mio.Data();
    // The farm is asked for the user's own seed record, not the master's seed id, so the id is
    // looked up after the grant.
    const int64_t seed = FindBy(data.userSeedList, &UserSeedInfo::seedId, kTomatoSeed)->id;
    const UserFarmInfo planted =
        mio.Call(FarmPlantListApiRequest{.plantSeedSetList = {{seed, data.userFarmList.at(0).id}}}).userFarmList.at(0);
    // The growing time comes from the answer to the planting, so the clock moves exactly as far as
    // this crop needs.
    server.MoveClock(TimeSpan::FromSeconds(planted.harvestDuration));
    mio.Call(FarmHarvestListApiRequest{.userFarmIdList = {planted.id}});
    // Takes the first status, which is the tomato's only if the book was empty before. Call this
    // before anything else is recorded.
    return mio.Data().userPicturebookStatusList.at(0);
  }

  DevServer server;
  ApiUser mio = server.NewUser();
};

TEST_F(Picturebook, ClaimingTheLargestClearedStagePaysEveryUnclaimedOneOnce) {
  // A turnip of quality B, as the first harvest may give, clears the stages of C and of B.
  server.Collect(mio.id(), PicturebookCategoryType::Crop, 101, 1, QualityType::B);
  const UserPicturebookStatusInfo status = mio.Data().userPicturebookStatusList.at(0);
  // The cleared stages are worked out from the status; the claimed ones are kept in a separate
  // list, which is still to be filled here.
  const std::vector<int64_t> cleared = PicturebookUtil::GetCompletedPicturebookIdList(&status);
  ASSERT_GE(cleared.size(), 2u);
  const int64_t largest = *std::ranges::max_element(cleared);

  // Stages that pay alike, as the first two of a crop do, are told as one item of their summed count.
  std::vector<ItemMI> paid;
  for (const int64_t id : cleared) {
    const auto& rewards = GetMasterOf<PicturebookMB>().Require(id).rewardItemList;
    paid.insert(paid.end(), rewards.begin(), rewards.end());
  }
  // Makes sure that summing really shortens the list. Otherwise the comparison below would hold
  // even if the server did not put equal items together.
  ASSERT_GT(paid.size(), ItemUtil::PutTogetherItemMI(paid).size());
  const auto answer = mio.Call(PicturebookCompleteApiRequest{.picturebookId = largest});
  EXPECT_EQ(answer.rewardItemList, ItemUtil::PutTogetherItemMI(paid));
  // A single claim on the largest stage leaves one record for every cleared stage, the smaller
  // ones included.
  EXPECT_EQ(mio.Data().userPicturebookList.size(), cleared.size());
  EXPECT_THAT(mio.RefusalOf(PicturebookCompleteApiRequest{.picturebookId = largest}), StartsWith("already completed."));
  // A list request without ids answers empty when nothing is left to claim, whereas naming a
  // claimed stage is refused.
  EXPECT_THAT(mio.Call(PicturebookCompleteListApiRequest{}).rewardItemList, IsEmpty());
  EXPECT_EQ(mio.Data().userPicturebookList.size(), cleared.size());
}

TEST_F(Picturebook, ClaimsThatDoNotHoldAreRefusedWithTheirPrefixes) {
  // The turnip's first stage, which nobody has reached here.
  const int64_t turnipStage = GetMasterOf<PicturebookMB>().GetAll().front().id;
  const struct {
    int64_t id;
    const char* prefix;
  } cases[] = {{1, "illegal picturebook requested:"}, {turnipStage, "status does not exists"}};
  // No harvest has been made yet, so an unknown id and a stage without any status each meet their
  // own refusal.
  for (const auto& c : cases) {
    EXPECT_THAT(mio.RefusalOf(PicturebookCompleteApiRequest{.picturebookId = c.id}), StartsWith(c.prefix));
  }
  const UserPicturebookStatusInfo status = HarvestTomatoes();
  // Collects all stages of the harvested crop. One plot does not clear the last of them, so its
  // status exists but falls short.
  const auto stages = GetMasterOf<PicturebookMB>().FindAll(
      [&](const PicturebookMB& row) { return row.category == status.category && row.targetId == status.targetId; });
  EXPECT_THAT(mio.RefusalOf(PicturebookCompleteApiRequest{.picturebookId = stages.back()->id}),
              StartsWith("status does not completed"));
  // Sheet 101 gets as far as the search for a reward, while 7 is turned down as an illegal
  // request.
  EXPECT_THAT(mio.RefusalOf(PicturebookReceiveSheetRewardApiRequest{.picturebookSheetId = 101}),
              StartsWith("reward not found. userId:"));
  EXPECT_THAT(mio.RefusalOf(PicturebookReceiveSheetRewardApiRequest{.picturebookSheetId = 7}),
              StartsWith("illegal picturebook requested:"));
  // After all the refusals no stage may be recorded as claimed, not even the ones the harvest
  // cleared.
  EXPECT_THAT(mio.Data().userPicturebookList, IsEmpty());
}

TEST_F(Picturebook, GainedEquipmentIsRecordedAndCanBeClaimedAsAList) {
  const PicturebookMB& stage = *GetMasterOf<PicturebookMB>().Find(
      [](const PicturebookMB& row) { return row.category == PicturebookCategoryType::AvatarEquipment; });
  // The grant alone must create the status entry; no request about the book is made before it is
  // read.
  server.Grant(mio.id(), {{.itemType = ItemType::AvatarEquipment, .itemId = stage.targetId, .num = 1}});
  const auto statuses = mio.Data().userPicturebookStatusList;
  ASSERT_EQ(statuses.size(), 1u);
  EXPECT_EQ(statuses[0].targetId, stage.targetId);
  const auto answer = mio.Call(PicturebookCompleteListApiRequest{.picturebookIdList = {stage.id}});
  EXPECT_EQ(answer.rewardItemList, stage.rewardItemList);
  EXPECT_THAT(mio.RefusalOf(PicturebookCompleteListApiRequest{.picturebookIdList = {stage.id}}),
              StartsWith("already completed."));
}

// Whichever way an animal is caught, its entry lists the decorations it was caught at, the most frequent first.
TEST_F(Picturebook, AnAnimalCaughtWithTheOthersListsTheDecorationItWasCaughtAt) {
  constexpr int64_t kMatchingTaskId = 10030012, kFeedSpaceTaskId = 20020012, kFirstFeedId = 1;
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
  for (const int64_t userId : {mio.id(), ren.id()}) server.CompleteTask(userId, kMatchingTaskId);
  // From here on Mio plays from the shared garden, so the feeding, the visit and the capture all
  // happen there.
  mio.currentGardenId = server.Pair(mio.id(), ren.id());
  // This task is completed for the shared garden, whose id is passed along, unlike the one above,
  // which goes by user alone.
  server.CompleteTask(mio.id(), kFeedSpaceTaskId, mio.currentGardenId);
  mio.Call(AnimalFeedApiRequest{.userFeedId = mio.Data().userFeedList.at(0).id, .feedId = kFirstFeedId});
  server.MoveClock(TimeSpan::FromMinutes(11));
  // The animals come with this update, after the eleven minutes have passed, and not with the
  // moving of the clock.
  mio.Call(AnimalUpdateApiRequest{});
  // Kept as a named copy taken before the capture, because the visit found in it is still needed
  // for the checks after it.
  const UserDataInfo before = mio.Data();
  const UserAnimalInfo* visit =
      FindIf(before.userAnimalList, [](const UserAnimalInfo& animal) { return animal.animalId > 0; });
  ASSERT_NE(visit, nullptr) << "no animal came";
  // The visit names the user's own decoration record, but the book lists master ids, so one is
  // translated into the other.
  const int64_t decorationId =
      FindBy(before.userDecorationList, &UserDecorationInfo::id, visit->userDecorationId)->decorationId;

  mio.Call(AnimalCaptureAllApiRequest{});
  // Only Mio sends the capture, yet both partners must have the entry, each with this one
  // decoration counted once.
  for (ApiUser* side : {&mio, &ren}) {
    const UserDataInfo after = side->Data();
    const UserPicturebookStatusInfo* entry = FindIf(after.userPicturebookStatusList, [&](const auto& status) {
      return status.category == PicturebookCategoryType::Animal && status.targetId == visit->animalId;
    });
    ASSERT_NE(entry, nullptr);
    EXPECT_THAT(entry->topRankingTargetIdList, testing::ElementsAre(decorationId));
    EXPECT_THAT(entry->topRankingTargetNumList, testing::ElementsAre(1));
  }
}

TEST(TutorialMines, TheFirstDigFillsTheMinesOfTheFirstMiningObje) {
  UseShippedMaster();
  DevServer server;
  ApiUser mio = server.NewUser();
  // Completes every task whose area is not marked as love, so that the dig finds the progress it
  // needs.
  for (const TaskMB& task : GetMasterOf<TaskMB>()) {
    if (!GetMasterOf<AreaMB>().Require(task.targetAreaId).isLove) server.CompleteTask(mio.id(), task.id);
  }
  const auto mines = mio.Call(TutorialMineGenerateApiRequest{}).userMineList;
  const UserDataInfo data = mio.Data();
  int filled = 0;
  for (const UserMineInfo& mine : mines) {
    // A mine whose obje is not among the user's gives null and is passed over, as are mines of
    // other objes.
    const UserObjeInfo* obje = FindBy(data.userObjeList, &UserObjeInfo::id, mine.userObjeId);
    const bool isFirst = obje && obje->objeId == 100003;
    if (!isFirst) continue;
    EXPECT_EQ(mine.materialId, 1) << mine.id;
    ++filled;
  }
  // Without this the loop could skip every mine and the test would pass with nothing checked.
  EXPECT_GE(filled, 1);
}

}  // namespace
}  // namespace velmora
