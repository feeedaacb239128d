// Which areas of a garden are done, where an obje stands, and when a pet may be scouted.
#include <gmock/gmock.h>

#include "master/tables/animal.h"
#include "master/tables/garden.h"
#include "master/tables/obje.h"
#include "master/tables/task.h"
#include "rules/garden_progress.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using MasterRecord::SetMasterOf;

// A small garden in place of the shipped one: tasks 1 to 3 belong to area 10 and task 4 to area
// 20, while areas 30 and 40 have no tasks. The shipped master is loaded first, so that these rows
// replace its tables and not the other way round.
struct GardenProgress : testing::Test {
  GardenProgress() {
    UseShippedMaster();
    SetMasterOf<TaskMB>({{.id = 1, .targetAreaId = 10},
                         {.id = 2, .targetAreaId = 10},
                         {.id = 3, .targetAreaId = 10},
                         {.id = 4, .targetAreaId = 20}});
    // The two flags together give four kinds of area. An island lists pairs of slot number and
    // opening task, where an ordinary area has a single task.
    SetMasterOf<AreaMB>({{.id = 10, .openObjeTaskId = 3},
                         {.id = 20, .isLove = true},
                         {.id = 30, .isIsland = true, .islandObjeOpenTaskIdSetList = {{1, 4}, {2, 5}}},
                         {.id = 40, .isLove = true, .isIsland = true}});
    SetMasterOf<ObjeMB>({{.id = 1, .genre = ObjeGenreType::Original}, {.id = 2, .genre = ObjeGenreType::Default}});
  }

  // Adds a row and leaves earlier rows of the same task in place.
  void Clear(int64_t taskId, DateTime when = {2024, 5, 10}) {
    user.userTaskList.push_back({.taskId = taskId, .completeTime = when});
  }

  UserDataInfo user;
};

TEST_F(GardenProgress, AnAreaIsCompletedWhenEachOfItsTasksIs) {
  Clear(1);
  Clear(2);
  // A row whose completion time is the epoch does not count as cleared, so area 10 stays open
  // although each of its tasks has a row.
  Clear(3, QenEnv::Epoch());
  Clear(4);
  EXPECT_FALSE(AreaUtil::IsAreaCompleted(user, 10));
  EXPECT_TRUE(AreaUtil::IsAreaCompleted(user, 20));
  // No task targets area 0, and it counts as completed.
  EXPECT_TRUE(AreaUtil::IsAreaCompleted(user, 0));
  // Task 3 now has two rows, and the one with a real time is enough.
  Clear(3);
  EXPECT_TRUE(AreaUtil::IsAreaCompleted(user, 10));
  EXPECT_TRUE(TaskUtil::IsClearedTask(user, 4));
  EXPECT_FALSE(TaskUtil::IsClearedTask(user, 9));
}

TEST_F(GardenProgress, AnObjeStandsWhereTheUsersOwnSlotHoldsIt) {
  // The id of a user's area differs from its areaId, and the slot lookups below take the former.
  // Each island entry holds the slot number, the user's own obje and the partner's, with 0 for an
  // empty place.
  user.userAreaList = {{.id = 1, .areaId = 10, .userObjeId = 101, .shareUserObjeId = 105},
                       {.id = 2, .areaId = 20, .userObjeId = 102},
                       {.id = 3, .areaId = 30, .islandPlacedUserObjeSetList = {{1, 103, 0}, {2, 0, 106}}},
                       {.id = 4, .areaId = 40, .islandPlacedUserObjeSetList = {{2, 104, 0}}}};
  using enum ObjePlacedAreaType;
  struct Case {
    int64_t userObjeId, objeId;
    ObjePlacedAreaType placed;
  };
  for (const Case c : {Case{101, 1, Garden}, Case{102, 1, Heartplot}, Case{103, 1, Island}, Case{104, 1, LoveIsland},
                       Case{101, 2, Unplaced},  // of the default genre
                       Case{105, 1, Unplaced},  // the partner's
                       Case{106, 1, Unplaced}, Case{107, 1, Unplaced}}) {
    UserObjeInfo obje;
    obje.id = c.userObjeId;
    obje.objeId = c.objeId;
    EXPECT_EQ(AreaUtil::GetPlacedAreaType(obje, user.userAreaList), c.placed) << c.userObjeId;
  }
  EXPECT_EQ(AreaUtil::GetPlacedUserObjeId(user, 1, 7), 101);  // an ordinary area has one slot, whatever its number
  EXPECT_EQ(AreaUtil::GetPlacedShareUserObjeId(user, 1, 1), 105);
  EXPECT_EQ(AreaUtil::GetPlacedUserObjeId(user, 3, 1), 103);
  EXPECT_EQ(AreaUtil::GetPlacedShareUserObjeId(user, 3, 2), 106);
  EXPECT_EQ(AreaUtil::GetPlacedUserObjeId(user, 3, 3), 0);
  EXPECT_EQ(AreaUtil::GetPlacedUserObjeId(user, 9, 1), 0);
  // Here the first argument is the areaId of the master row, not the id of the user's row as in
  // the lookups above.
  EXPECT_EQ(AreaUtil::GetOpenObjeTaskId(10, 1), 3);
  EXPECT_EQ(AreaUtil::GetOpenObjeTaskId(30, 2), 5);
}

TEST_F(GardenProgress, APetIsScoutedOnceWithTheFirstItemThatItAsksFor) {
  const PetMB pet{.id = 5,
                  .requiredItemList = {{.itemType = ItemType::Property, .itemId = 1, .num = 30},
                                       {.itemType = ItemType::Property, .itemId = 1, .num = 9999}}};
  // The reference stays valid because nothing else is added to this list; a further row could move
  // its elements.
  UserPropertyInfo& coins = user.userPropertyList.emplace_back();
  coins.propertyId = PropertyType::Coin;
  coins.num = 29;
  EXPECT_FALSE(PetUtil::CanScoutPet(user, pet));
  // 30 coins meet the first entry, and the 9999 of the second are not asked for.
  coins.num = 30;
  EXPECT_TRUE(PetUtil::CanScoutPet(user, pet));
  // The coins still suffice, so the refusal comes from the pet's own row.
  user.userPetList.push_back({.petId = 5, .scoutTime = {2024, 5, 10}});
  EXPECT_FALSE(PetUtil::CanScoutPet(user, pet));
}

}  // namespace
}  // namespace velmora
