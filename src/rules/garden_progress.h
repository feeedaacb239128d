// How far a garden has come: its tasks, its areas with the objes placed in them, and the pets within reach.
#pragma once

#include <vector>

#include "records/user/user_data.h"

namespace velmora {

struct PetMB;

enum class ObjePlacedAreaType { Unplaced, Garden, Heartplot, Island, LoveIsland };

namespace TaskUtil {

bool IsCompleted(const UserTaskInfo& userTask);
// By the first record of the task, as the garden's screens ask.
bool IsClearedTask(const UserDataInfo& data, int64_t taskId);
// In any garden, which is how a task opens a feature.
bool IsCompletedAnywhere(const std::vector<UserTaskInfo>& userTaskList, int64_t taskId);
// What the completed tasks of a garden add to its points on the server: a shared garden's each count for more. The
// garden status shows them at the own garden's rate in either.
int64_t TaskBonus(int64_t completedTasks, bool isSharedGarden);

}  // namespace TaskUtil

namespace AreaUtil {

// Area 0 stands for none and counts as completed.
bool IsAreaCompleted(const UserDataInfo& data, int64_t areaId);
// 0 for an empty slot. Only an island has more than one; elsewhere the number does not matter.
int64_t GetPlacedUserObjeId(const UserDataInfo& data, int64_t userAreaId, int slotNumber);
int64_t GetPlacedShareUserObjeId(const UserDataInfo& data, int64_t userAreaId, int slotNumber);
int64_t GetOpenObjeTaskId(int64_t areaId, int slotNumber);
FreeAreaType GetFreeAreaType(int64_t areaId, int slotNumber);
// Where the user has placed the obje, or null. The partner's slots are not searched.
const UserAreaInfo* FindAreaHolding(const std::vector<UserAreaInfo>& userAreaList, int64_t userObjeId);
// An obje that comes with its area counts as unplaced.
ObjePlacedAreaType GetPlacedAreaType(const UserObjeInfo& userObje, const std::vector<UserAreaInfo>& userAreaList);

}  // namespace AreaUtil

namespace PetUtil {

bool CanScoutPet(const UserDataInfo& data, const PetMB& pet);

}  // namespace PetUtil

}  // namespace velmora
