// What the picturebook shows of a collection, and which seeds and crops serve the harvest quests.
#include <gmock/gmock.h>

#include "base/lists.h"
#include "master/tables/animal.h"
#include "master/tables/avatar.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "master/tables/picturebook.h"
#include "master/tables/task.h"
#include "rules/crop_quests.h"
#include "rules/picturebook.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using MasterRecord::SetMasterOf;
using enum PicturebookCategoryType;

// The tests pass this moment in as the current time, so yesterday's start dates have begun and
// tomorrow's have not, whatever the real clock says.
const DateTime kNow{2024, 5, 10, 12, 0};
const DateTime kYesterday = kNow.AddDays(-1);
const DateTime kTomorrow = kNow.AddDays(1);

// Replaces the shipped tables for crops, sheets and stages with small ones, to which the ids in
// the tests refer. The shipped tables are loaded first, since loading them later would undo the
// replacement.
struct Picturebook : testing::Test {
  Picturebook() {
    UseShippedMaster();
    using enum PicturebookTargetType;
    // Crop 11 has three stages by count and two by quality. Crop 12 has one that starts tomorrow,
    // and crops 13 to 15 have one each that has started.
    SetMasterOf<PicturebookMB>({
        {.id = 1, .category = Crop, .targetId = 11, .type = Num, .startDate = kYesterday, .numToClear = 1},
        {.id = 2, .category = Crop, .targetId = 11, .type = Num, .startDate = kYesterday, .numToClear = 5},
        {.id = 3, .category = Crop, .targetId = 11, .type = Num, .startDate = kYesterday, .numToClear = 10},
        {.id = 4, .category = Crop, .targetId = 11, .type = Quality, .startDate = kYesterday, .numToClear = 1},
        {.id = 5, .category = Crop, .targetId = 11, .type = Quality, .startDate = kYesterday, .numToClear = 4},
        {.id = 6, .category = Crop, .targetId = 12, .type = Num, .startDate = kTomorrow, .numToClear = 1},
        {.id = 7, .category = Crop, .targetId = 13, .type = Num, .startDate = kYesterday, .numToClear = 1},
        {.id = 8, .category = Crop, .targetId = 14, .type = Num, .startDate = kYesterday, .numToClear = 1},
        {.id = 9, .category = Crop, .targetId = 15, .type = Num, .startDate = kYesterday, .numToClear = 1},
        // The same id in another category is another entry.
        {.id = 10, .category = Material, .targetId = 11, .type = Num, .startDate = kYesterday, .numToClear = 99},
    });
    // A crop names the sheet it is shown on: 11 and 12 share sheet 100, the others have one each.
    SetMasterOf<CropMB>({{.id = 11, .picturebookSheetId = 100},
                         {.id = 12, .picturebookSheetId = 100},
                         {.id = 13, .picturebookSheetId = 101},
                         {.id = 14, .picturebookSheetId = 102},
                         {.id = 15, .picturebookSheetId = 103}});
    // Sheet 102 would come first by its order but starts tomorrow, so its absence from a result
    // comes from the date.
    SetMasterOf<PicturebookSheetMB>({{.id = 100, .category = Crop, .sortOrder = 2, .startDate = kYesterday},
                                     {.id = 101, .category = Crop, .sortOrder = 1, .startDate = kYesterday},
                                     {.id = 102, .category = Crop, .sortOrder = 0, .startDate = kTomorrow},
                                     {.id = 103, .category = Crop, .sortOrder = 1, .startDate = kYesterday}});
    // Each test therefore begins with crop 11 obtained three times at quality A.
    Meet(Crop, 11, 3, QualityType::A);
  }

  // Appends a status without looking for an existing one, so a second call for the same target
  // would leave two rows.
  void Meet(PicturebookCategoryType category, int64_t targetId, int num, QualityType quality = QualityType::None) {
    user.userPicturebookStatusList.push_back(
        {.category = category, .targetId = targetId, .num = num, .quality = quality});
  }

  UserDataInfo user;
};

TEST_F(Picturebook, AStageIsClearedByTheCountOrByTheBestQuality) {
  using enum QualityType;
  struct Case {
    int num;
    QualityType quality;
    std::vector<int64_t> cleared;
  };
  // Counts 1, 5 and 10 are stages 1 to 3; qualities B (1) and SS (4) are stages 4 and 5.
  for (const Case& c : {
           // Three pieces reach the count 1 but not 5, and A reaches B but not SS, which clears
           // stages 1 and 4. With a count of 0 or below nothing is cleared, not even by quality
           // SS. Five pieces clear the stage that asks for exactly five, while C stays below B.
           Case{3, A, {1, 4}},
           Case{0, SS, {}},
           Case{-1, SS, {}},
           Case{5, C, {1, 2}},
           Case{10, SS, {1, 2, 3, 4, 5}},
       }) {
    const UserPicturebookStatusInfo status{.category = Crop, .targetId = 11, .num = c.num, .quality = c.quality};
    EXPECT_EQ(PicturebookUtil::GetCompletedPicturebookIdList(&status), c.cleared) << c.num;
  }
  EXPECT_THAT(PicturebookUtil::GetCompletedPicturebookIdList(nullptr), testing::IsEmpty());

  // The last stage is the one that asks for the most.
  EXPECT_TRUE(PicturebookUtil::IsMax(3));
  // Stage 2 asks for 5 and stage 3 for 10. Stage 5 asks for the most among the quality stages, but
  // its 4 is less than that 10. The 99 of stage 10 does not compete, as it belongs to another
  // category.
  EXPECT_FALSE(PicturebookUtil::IsMax(2));
  EXPECT_FALSE(PicturebookUtil::IsMax(5));
}

TEST_F(Picturebook, AnEntryOpensWhenObtainedButStaysLockedUntilItStarts) {
  // A count of 0 means that the crop is known but was not obtained, which gives the half-locked
  // state. Crop 12 was obtained, but its stage starts tomorrow, so it stays locked. It is added
  // last because the check on back() below needs its status.
  Meet(Crop, 13, 0);
  Meet(Crop, 12, 5);
  struct Case {
    int64_t cropId;
    OpenState state;
  };
  for (const Case c : {Case{11, OpenState::Opened}, Case{13, OpenState::HalfLocked}, Case{12, OpenState::Locked},
                       Case{14, OpenState::Locked}}) {
    EXPECT_EQ(PicturebookUtil::GetOpenState(user, Crop, c.cropId, kNow), c.state) << c.cropId;
    // Whatever is not opened counts as new here, including crop 12, which has not started, and
    // crop 14, which has no status.
    EXPECT_EQ(PicturebookUtil::IsNew(user, Crop, c.cropId, kNow), c.state != OpenState::Opened) << c.cropId;
  }
  // Without the start test, a status alone decides.
  EXPECT_EQ(PicturebookUtil::GetOpenState(&user.userPicturebookStatusList.back()), OpenState::Opened);
  // A missing status is valid input and means that the entry was not met.
  EXPECT_EQ(PicturebookUtil::GetOpenState(nullptr), OpenState::Locked);

  // Stages 1 and 4 belong to crop 11. Stage 6 is crop 12's, and stage 10 has the target 11 but in
  // the category Material, so two are counted.
  user.userPicturebookList = {{.picturebookId = 1}, {.picturebookId = 4}, {.picturebookId = 6}, {.picturebookId = 10}};
  EXPECT_EQ(PicturebookUtil::GetReceivedPicturebookCount(user, Crop, 11), 2);
}

TEST_F(Picturebook, ASheetIsOfferedOnceItHasStartedAndAnEntryOfItIsMet) {
  // Crop 14 is obtained, so its sheet 102 can be missing from the result just because it starts
  // tomorrow. The two offered sheets come by sort order, 103 with 1 before 100 with 2, and not by
  // id.
  Meet(Crop, 14, 1);
  Meet(Crop, 15, 0);
  // 100 holds the obtained crop 11, 103 the half-known crop 15; nothing of 101 is met and 102 has not started.
  EXPECT_THAT(Map(PicturebookUtil::GetSelectableSheetList(user, Crop, kNow), &PicturebookSheetMB::id),
              testing::ElementsAre(103, 100));
  EXPECT_THAT(PicturebookUtil::GetSelectableSheetList(user, Material, kNow), testing::IsEmpty());
}

TEST_F(Picturebook, TheSubSheetsOfAvatarEquipmentAreTheGachaBoxesOfWhatWasMet) {
  // Sheet 201 starts tomorrow, so nothing on it may be offered even though its equipment is met
  // below.
  SetMasterOf<PicturebookSheetMB>({{.id = 200, .category = AvatarEquipment, .startDate = kYesterday},
                                   {.id = 201, .category = AvatarEquipment, .startDate = kTomorrow}});
  // Equipment reaches its sheet through its brand, unlike a crop, which names the sheet itself.
  SetMasterOf<BrandMB>({{.id = 300, .picturebookSheetId = 200}, {.id = 301, .picturebookSheetId = 201}});
  // 402 and 403 share the box 12, which tests that a box is listed once. The boxes do not rise
  // with the ids, which tests the order of the result.
  SetMasterOf<AvatarEquipmentMB>({{.id = 401, .brandId = 300, .gachaBoxId = 30},
                                  {.id = 402, .brandId = 300, .gachaBoxId = 12},
                                  {.id = 403, .brandId = 300, .gachaBoxId = 12},
                                  {.id = 404, .brandId = 300, .gachaBoxId = 50},
                                  {.id = 405, .brandId = 301, .gachaBoxId = 7}});
  std::vector<PicturebookMB> stages;
  for (int32_t id = 401; id <= 405; ++id) {
    stages.push_back({.id = id, .category = AvatarEquipment, .targetId = id, .startDate = kYesterday});
    // 403 is met with a count of 0, so it is half known, as crop 15 is in the test before.
    Meet(AvatarEquipment, id, id == 403 ? 0 : 1);
  }
  SetMasterOf<PicturebookMB>(std::move(stages));
  // The loop appended the statuses in the order of their ids, so the last but one is that of 404.
  // A status added between the loop and this line would make it erase another.
  user.userPicturebookStatusList.erase(user.userPicturebookStatusList.end() - 2);  // 404 is never met

  // The targets of a sheet are listed whether or not the user has met them, so 404 is among them.
  EXPECT_THAT(PicturebookUtil::GetTargetIdListContainedSheet(200), testing::ElementsAre(401, 402, 403, 404));
  // The box 50 is missing because just the unmet 404 comes from it. The others come in rising
  // order and without repeats.
  EXPECT_THAT(PicturebookUtil::GetSelectableSubSheetIdList(user, 200, kNow), testing::ElementsAre(12, 30));
  EXPECT_THAT(PicturebookUtil::GetSelectableSubSheetIdList(user, 201, kNow), testing::IsEmpty());
  // An unknown sheet gives an empty list and not an error.
  EXPECT_THAT(PicturebookUtil::GetSelectableSubSheetIdList(user, 999, kNow), testing::IsEmpty());
}

// Sets up the chain that the quest rules follow: a quest chooses crops by id, family or category,
// evolutions lead to these crops, and each evolution starts from a seed. The category of the quest
// decides which kind of seed fits.
struct CropQuests : testing::Test {
  static constexpr int64_t kOwnGarden = 1;
  static constexpr int64_t kSharedGarden = 2;

  CropQuests() {
    UseShippedMaster();
    using enum CropCategoryType;
    // Family and category divide the crops differently: family 7 holds 21 and 22, the vegetables
    // are 21 and 23. A rule that mixed the two up would return the wrong crop.
    SetMasterOf<CropMB>({{.id = 21, .category = Vegetable, .cropFamily = 7},
                         {.id = 22, .category = Fruit, .cropFamily = 7},
                         {.id = 23, .category = Vegetable, .cropFamily = 8}});
    // Seed 32 is the shared-garden seed, marked by isLove; 31 is an ordinary one.
    SetMasterOf<SeedMB>({{.id = 31}, {.id = 32, .isLove = true}});
    // The evolutions 1 to 5; the crop of 5 has no row of its own.
    SetMasterOf<SeedConditionToEvolutionMB>({{.id = 1, .seedId = 31, .cropId = 21},
                                             {.id = 2, .seedId = 32, .cropId = 21},
                                             {.id = 3, .seedId = 31, .cropId = 23},
                                             {.id = 4, .seedId = 32, .cropId = 22},
                                             {.id = 5, .seedId = 31, .cropId = 29}});
    using enum TargetValueConditionType;
    // What the value means depends on the target: a crop's id, a family or a category. For All it
    // is 0 and plays no part.
    const auto harvest = [](int64_t id, QuestCategory category, TargetValueConditionType target, int64_t value) {
      return QuestMB{.id = id,
                     .category = category,
                     .questType = QuestType::FARM_HARVEST_X_CROPS,
                     .target = target,
                     .value = value};
    };
    // Quests 1 to 3 name the same crop and differ just in their category. Quest 9 has a target
    // that chooses no crops, quest 10 is quest 2 with another quest type, and quest 11 names the
    // crop 29, which has no row.
    SetMasterOf<QuestMB>({
        harvest(1, QuestCategory::Normal, Id, 21),
        harvest(2, QuestCategory::Velmora, Id, 21),
        harvest(3, QuestCategory::Daily, Id, 21),
        harvest(4, QuestCategory::Normal, All, 0),
        harvest(5, QuestCategory::Event, CropFamily, 7),
        harvest(6, QuestCategory::VelmoraDaily, Category, static_cast<int64_t>(Vegetable)),
        harvest(7, QuestCategory::VelmoraEvent, All, 0),
        harvest(8, QuestCategory::VelmoraEvent, CropFamily, 7),
        harvest(9, QuestCategory::Velmora, ObjeCategory, 21),
        {.id = 10,
         .category = QuestCategory::Velmora,
         .questType = static_cast<QuestType>(2),
         .target = Id,
         .value = 21},
        harvest(11, QuestCategory::Normal, Id, 29),
    });
    // The shareUserId is what makes the second garden a shared one.
    user.userGardenList = {{.id = kOwnGarden}, {.id = kSharedGarden, .shareUserId = 99}};
  }

  // Adds a taken quest that is still open and returns it, so that a test can set its times. Use
  // the reference at once: the next call may move the list's elements and leave it dangling.
  UserQuestInfo& Take(int64_t questId, int64_t userGardenId) {
    return user.userQuestList.emplace_back(UserQuestInfo{.userGardenId = userGardenId, .questId = questId});
  }

  UserDataInfo user;
};

TEST_F(CropQuests, AQuestListsTheEvolutionsOfItsCropsFromTheSeedsOfItsKindOfGarden) {
  // Normal quests take ordinary seeds, shared-garden quests shared-garden seeds, the others both.
  const std::pair<int64_t, std::vector<int64_t>> cases[] = {
      {1, {1}},       {2, {2}},  {3, {1, 2}}, {4, {1, 3}},  // every crop, from ordinary seeds
      {5, {1, 2, 4}},                                       // the family of 21 and 22
      {6, {2}},                                             // the vegetables 21 and 23, from the shared-garden seed
      {9, {}},        {11, {5}},  // a quest for one crop takes the evolutions into it by its id alone
  };
  // Quest 4 gets evolutions 1 and 3 but not 5, although 5 starts from an ordinary seed too: its
  // crop 29 has no row, so it is not among all crops. Quest 11 names 29 directly and finds it.
  for (const auto& [questId, evolutions] : cases) {
    const QuestMB& quest = GetMasterOf<QuestMB>().Require(questId);
    EXPECT_EQ(Map(FarmUtil::GetSeedConditionToEvolutionListFromQuest(quest), &SeedConditionToEvolutionMB::id),
              evolutions)
        << "quest " << questId;
  }
  // The list holds one seed per evolution, in their order, and repeats are kept: the evolutions 1,
  // 2 and 4 start from the seeds 31, 32 and 32.
  EXPECT_THAT(FarmUtil::GetSeedIdListFromQuest(GetMasterOf<QuestMB>().Require(5)), testing::ElementsAre(31, 32, 32));
}

TEST_F(CropQuests, OnlyAnOpenQuestForACropOrFamilyAtHandMarksASeed) {
  struct Case {
    int64_t questId, userGardenId;
    bool isDone;
    int64_t seedId;
    bool isMarked;
  };
  // The shared garden is the one shown in all cases, yet a quest of the user's own garden marks
  // seeds as well. Quest 1 marks seed 31 and not 32, because a normal quest takes ordinary seeds.
  // Quests 2 and 8 are for a shared garden and mark 32, one through the crop and one through its
  // family.
  for (const Case c : {
           Case{1, kOwnGarden, false, 31, true}, Case{1, kOwnGarden, false, 32, false},
           Case{1, 77, false, 31, false},  // neither the own garden nor the one shown
           Case{1, kOwnGarden, true, 31, false}, Case{2, kSharedGarden, false, 32, true},
           Case{3, kOwnGarden, false, 31, false},                                               // daily
           Case{4, kOwnGarden, false, 31, false},                                               // every crop
           Case{6, kSharedGarden, false, 32, false},                                            // a category
           Case{8, kSharedGarden, false, 32, true}, Case{10, kSharedGarden, false, 32, false},  // not a harvest quest
       }) {
    // Each case must be judged by its own quest alone, as a single match among the taken quests
    // would mark the seed.
    user.userQuestList.clear();
    // The epoch stands for a quest that is not completed.
    Take(c.questId, c.userGardenId).completeTime = c.isDone ? kNow : QenEnv::Epoch();
    EXPECT_EQ(FarmUtil::ExistsTargetQuest(user, {c.seedId}, kSharedGarden), c.isMarked)
        << "quest " << c.questId << ", seed " << c.seedId;
  }
}

TEST_F(CropQuests, AHarvestCountsForTheOpenSharedGardenQuestsThatNameItsCropFamilyOrCategory) {
  // Each quest is taken in the shared garden, so what sorts them out below is the quest itself and
  // not where it was taken.
  for (const int64_t questId : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) Take(questId, kSharedGarden);
  // A second copy of quest 2 whose reward was received is no longer open, so 2 appears once in the
  // result.
  Take(2, kSharedGarden).receiveTime = kNow;
  // Quest 8 is taken again in a garden that is not in the user's list. It still counts, and the
  // result holds one entry per taken quest, hence 8 twice.
  Take(8, 77);
  // 1, 3, 4 and 5 are not of a shared garden, 7 asks for every crop, 9 names no crop, 10 is no harvest.
  EXPECT_THAT(Map(FarmUtil::GetTargetCropHarvestQuestList(user, 21), &QuestMB::id), testing::ElementsAre(2, 6, 8, 8));
  // Crop 22 is a fruit of family 7, so it misses quest 2, which names crop 21, and quest 6, which
  // asks for vegetables. The two copies of quest 8 remain.
  EXPECT_THAT(Map(FarmUtil::GetTargetCropHarvestQuestList(user, 22), &QuestMB::id), testing::ElementsAre(8, 8));
}

TEST_F(CropQuests, AValueConditionAsksForAtLeastItsValue) {
  using enum ConditionToEvolutionType;
  // The five values differ from one another, so a condition that read the wrong one would show up
  // in the cases.
  const UserGardenInfo garden{.gp = 100, .natureSet = {.big = 50, .fresh = 60, .taste = 70, .luck = 80}};
  struct Case {
    ConditionToEvolutionType type;
    int64_t value;
    bool isMet;
  };
  // The limit is inclusive: gp 100 meets 100 and fails 101. A condition on a placed obje or on the
  // day of planting is not about these values and passes with any number, so true does not mean
  // that such a condition is fulfilled.
  for (const Case c : {Case{Gp, 100, true}, Case{Gp, 101, false}, Case{Big, 50, true}, Case{Big, 51, false},
                       Case{Fresh, 61, false}, Case{Taste, 70, true}, Case{Luck, 81, false},
                       Case{PlacedObje, 9999, true}, Case{PlantedDayOfWeek, 9999, true}}) {
    EXPECT_EQ(FarmUtil::IsSatisfiedValueCondition({.type = c.type, .value1 = c.value}, garden), c.isMet)
        << static_cast<int>(c.type);
  }
}

}  // namespace
}  // namespace velmora
