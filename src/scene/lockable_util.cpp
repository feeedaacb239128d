/*
 * Decides whether a garden object may stand by combining its period, its lock range and its user
 * condition. The lock range is compared with a progress value picked by the trigger type: a
 * tutorial id, a task id or a battle score. Objects tied to an event have a separate test by name,
 * which IsValidLockableFieldObject does not make, so a caller that needs both must ask both.
 */
#include "scene/lockable_util.h"

#include <algorithm>

#include "master/master_record.h"
#include "master/tables/task.h"
#include "prefs/battle.h"
#include "prefs/tutorial.h"
#include "rules/garden_progress.h"
#include "rules/heartplot.h"
#include "scene/scene_hooks.h"
#include "server/context/application_context.h"
#include "services/util/current_player.h"
#include "ui/framework/ui_hooks.h"

namespace velmora::LockableUtil {

using ApplicationContext::UserData;

namespace {

bool IsHeartplotTask(int64_t taskId) {
  const TaskMB* task = GetMasterOf<TaskMB>().Get(taskId);
  // An id without a master record counts as an ordinary task.
  return task && task->isLove;
}

// Task ids grow in the order in which the tasks are done.
int64_t LastCompletedTaskId(bool isLove) {
  const int64_t gardenId = isLove ? ApplicationContext::currentUserGardenId() : ApplicationContext::userGardenId();
  // Stays 0 when no task of this kind is done, which keeps any range that starts at 1 or above
  // locked.
  int64_t last = 0;
  for (const UserTaskInfo& userTask : UserData().userTaskList) {
    if (userTask.userGardenId == gardenId && TaskUtil::IsCompleted(userTask) &&
        IsHeartplotTask(userTask.taskId) == isLove) {
      last = std::max(last, userTask.taskId);
    }
  }
  return last;
}

}  // namespace

bool IsValidLockableFieldObject(const LockableFieldObjectMB& lockable) {
  // Read once, so both ends of the period are held against the same moment. The start belongs to
  // the period, the end does not.
  const DateTime now = QenEnv::Now();
  return lockable.startDate <= now && now < lockable.endDate && ValidateLockStatus(lockable) &&
         ConditionUtil::ValidateUserCondition(lockable.conditionId);
}

bool ValidateLockStatus(const LockableFieldObjectMB& lockable) {
  // Two unset bounds mean no lock at all, whatever the trigger type.
  if (lockable.fromValue < 1 && lockable.toValue < 1) return true;

  const auto isInRange = [&](int64_t progress) {
    // Half open: from 3 to 5 admits 3 and 4. With only toValue unset, nothing fits.
    return lockable.fromValue <= progress && progress < lockable.toValue;
  };
  switch (lockable.triggerType) {
    case LockTriggerType::Tutorial: return isInRange(LocalPrefsUtil::Tutorial::PlayedTutorialId.Get());
    // The lower bound is itself a task id, and its kind decides which garden's tasks are searched.
    case LockTriggerType::Task: return isInRange(LastCompletedTaskId(IsHeartplotTask(lockable.fromValue)));
    // Having a pair is enough; the bounds play no part here.
    case LockTriggerType::Matching: return GardenUtil::HasPair(UserData());
    case LockTriggerType::Battle: return isInRange(LocalPrefsUtil::Battle::MaxProgressScore.Get());
    default: return true;
  }
}

bool IsValidLockableFieldObjectByTargetName(const LockableFieldObjectMB& lockable) {
  if (lockable.targetName == "GardenLuskenCollaborationProperty") return SceneHooks().isLuskenCollaborationOpen();
  if (lockable.targetName == "GardenCollectionEventProperty") return SceneHooks().isCollectionEventShown();
  if (lockable.targetName == "GardenOshamasProperty") return UIHooks().isOshamasOpen();
  return true;
}

}  // namespace velmora::LockableUtil
