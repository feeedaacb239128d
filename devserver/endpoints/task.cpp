// Completing a garden's tasks.

#include "master/tables/task.h"
#include "devserver/core/endpoint.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "devserver/services/tasks.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "records/endpoints/quest.h"

namespace velmora::devserver {
namespace {

// The own garden's tasks are on offer beside those of the shared garden being shown.
Garden GardenOfTask(Call& call, int64_t userTaskId) {
  const Garden own = call.player().ownGarden();
  return own.All<UserTaskInfo>().Get(userTaskId) ? own : call.garden();
}

// The price is `numToClear` of one property, whose type depends on the garden and on whether the
// task's area is an island. A task whose area is not in the master data is priced as if it were
// not on an island.
ItemMI PriceOf(Garden garden, const TaskMB& task) {
  const AreaMB* area = GetMasterOf<AreaMB>().Get(task.targetAreaId);
  return PropertyItem(
      PropertyTypeExtends::GetRequiredPropertyTypeToTaskClear(garden.info().gardenId, area && area->isIsland),
      task.numToClear);
}

TaskCompleteApiResponse Complete(Call& call, const TaskCompleteApiRequest& request) {
  const Garden garden = GardenOfTask(call, request.userTaskId);
  UserTaskInfo& task = garden.All<UserTaskInfo>().Require(request.userTaskId);
  // A repeated request for the same task stops here, before anything is spent or rewarded.
  if (IsCompleted(task)) Refuse("Already completed");
  // The price is taken before the rewards are given, so what a task yields cannot help to pay for
  // it.
  Spend(call.player(), PriceOf(garden, GetMasterOf<TaskMB>().Require(task.taskId)));
  const std::vector<ItemMI> rewards = CompleteTask(garden, task);
  if (garden.isShared()) Notify(*garden.partner(), NotificationNoticeEventType::TaskCompleted, task.id, ToJson(task));
  // Both lists are read after `CompleteTask`, so they show the garden as the completion left it.
  return {.userTaskList = garden.All<UserTaskInfo>().ToVector(),
          .userElementList = garden.All<UserElementInfo>().ToVector(),
          .rewardItemList = rewards};
}

const Endpoints kEndpoints{Complete};

}  // namespace
}  // namespace velmora::devserver
