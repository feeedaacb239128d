/*
 * Answers questions about a garden by joining the user's records with the master tables. Tasks are
 * the base: a task is done once its completion time is set, and an area is complete through its
 * tasks. Placed objes are looked up either by slot, through `PlacedObjes`, or the other way round,
 * from an obje to the area that holds it. All of it reads the data and changes nothing.
 */
#include "rules/garden_progress.h"

#include "base/lists.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "master/tables/garden.h"
#include "master/tables/obje.h"
#include "master/tables/task.h"
#include "rules/game_calendar.h"
#include "rules/item.h"

namespace velmora {

namespace TaskUtil {

bool IsCompleted(const UserTaskInfo& userTask) { return DateTimeUtil::IsSet(userTask.completeTime); }

bool IsClearedTask(const UserDataInfo& data, int64_t taskId) {
  // With an unfinished record first and a completed one after it, this gives false where
  // `IsCompletedAnywhere` gives true.
  const UserTaskInfo* userTask = FindBy(data.userTaskList, &UserTaskInfo::taskId, taskId);
  return userTask && IsCompleted(*userTask);
}

bool IsCompletedAnywhere(const std::vector<UserTaskInfo>& userTaskList, int64_t taskId) {
  return std::ranges::any_of(userTaskList, [taskId](const UserTaskInfo& userTask) {
    return userTask.taskId == taskId && IsCompleted(userTask);
  });
}

int64_t TaskBonus(int64_t completedTasks, bool isSharedGarden) {
  return completedTasks * (isSharedGarden ? ConstUser::TaskProgressMultiplicationValueLove()
                                          : ConstUser::TaskProgressMultiplicationValue());
}

}  // namespace TaskUtil

namespace AreaUtil {

namespace {

// An island keeps a list of sets by slot number, while any other area keeps one pair of ids on its
// own record and gives it for whatever number is asked. An unknown area and an unlisted slot both
// give an empty set, so callers need no null check.
IslandPlacedUserObjeSetMI PlacedObjes(const UserDataInfo& data, int64_t userAreaId, int slotNumber) {
  const UserAreaInfo* userArea = FindBy(data.userAreaList, &UserAreaInfo::id, userAreaId);
  if (!userArea) return {};
  if (!GetMasterOf<AreaMB>().Require(userArea->areaId).isIsland)
    return {slotNumber, userArea->userObjeId, userArea->shareUserObjeId};
  const auto* placed =
      FindBy(userArea->islandPlacedUserObjeSetList, &IslandPlacedUserObjeSetMI::slotNumber, slotNumber);
  return placed ? *placed : IslandPlacedUserObjeSetMI{};
}

}  // namespace

bool IsAreaCompleted(const UserDataInfo& data, int64_t areaId) {
  // Tasks of other areas pass the test, so an area that no task targets counts as completed too.
  return areaId == 0 || std::ranges::all_of(GetMasterOf<TaskMB>(), [&](const TaskMB& task) {
           return task.targetAreaId != areaId || TaskUtil::IsCompletedAnywhere(data.userTaskList, task.id);
         });
}

int64_t GetPlacedUserObjeId(const UserDataInfo& data, int64_t userAreaId, int slotNumber) {
  return PlacedObjes(data, userAreaId, slotNumber).userObjeId;
}

int64_t GetPlacedShareUserObjeId(const UserDataInfo& data, int64_t userAreaId, int slotNumber) {
  return PlacedObjes(data, userAreaId, slotNumber).shareUserObjeId;
}

// Takes the master id of an area, as `GetFreeAreaType` does, whereas the two getters above take
// the id of the user's own area record.
int64_t GetOpenObjeTaskId(int64_t areaId, int slotNumber) {
  return GetMasterOf<AreaMB>().Require(areaId).ObjeSlot(slotNumber).openTaskId;
}

FreeAreaType GetFreeAreaType(int64_t areaId, int slotNumber) {
  return GetMasterOf<AreaMB>().Require(areaId).ObjeSlot(slotNumber).freeAreaType;
}

const UserAreaInfo* FindAreaHolding(const std::vector<UserAreaInfo>& userAreaList, int64_t userObjeId) {
  // An empty slot holds 0, so without this a search for 0 would find the first area with nothing
  // placed in it.
  if (userObjeId < 1) return nullptr;
  return FindIf(userAreaList, [userObjeId](const UserAreaInfo& userArea) {
    return userArea.userObjeId == userObjeId ||
           FindBy(userArea.islandPlacedUserObjeSetList, &IslandPlacedUserObjeSetMI::userObjeId, userObjeId);
  });
}

ObjePlacedAreaType GetPlacedAreaType(const UserObjeInfo& userObje, const std::vector<UserAreaInfo>& userAreaList) {
  using enum ObjePlacedAreaType;
  const UserAreaInfo* userArea = FindAreaHolding(userAreaList, userObje.id);
  // The missing area is tested first, as `userArea` is dereferenced below and the obje's master
  // row is needed only for one that is placed.
  if (!userArea || GetMasterOf<ObjeMB>().Require(userObje.objeId).genre == ObjeGenreType::Default) return Unplaced;

  const AreaMB& area = GetMasterOf<AreaMB>().Require(userArea->areaId);
  if (area.isIsland) return area.isLove ? LoveIsland : Island;
  return area.isLove ? Heartplot : Garden;
}

}  // namespace AreaUtil

bool PetUtil::CanScoutPet(const UserDataInfo& data, const PetMB& pet) {
  const UserPetInfo* userPet = FindBy(data.userPetList, &UserPetInfo::petId, pet.id);
  // A pet that has been scouted cannot be scouted again; a record without a scout time does not
  // stand in the way.
  if (userPet && DateTimeUtil::IsSet(userPet->scoutTime)) return false;
  // A pet that asks for no items is free to scout.
  if (pet.requiredItemList.empty()) return true;

  const ItemMI& cost = pet.requiredItemList.front();
  // The item's id is read as a property type, and holding exactly the count is enough.
  return ItemUtil::GetPossessionNum(data, static_cast<PropertyType>(cost.itemId)) >= cost.num;
}

}  // namespace velmora
