/*
 * Runs everything behind the task button as one coroutine: dialog, tutorial save, presentation,
 * notices, then the refresh of screen and garden. The dialog's answer carries two holds: the one
 * on taps moves on to the presentation, the one on toasts stays here until the screen is
 * refreshed. An early return ends the local holds by leaving the scope.
 */
#include "features/task/task_flow.h"

#include "avatar/garden_player.h"
#include "features/shop/bonus/achievement_pack_flows.h"
#include "features/task/app_review_manager.h"
#include "features/task/task_dialog.h"
#include "features/task/task_notices.h"
#include "features/task/task_presentation.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "scene/background_loader.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora::TaskFlow {
namespace {

// Returns a copy, as the caller uses it across awaits during which the user's list may be
// replaced. An unknown id throws.
UserTaskInfo UserTaskWithId(int64_t userTaskId) {
  const auto& tasks = ApplicationContext::UserData().userTaskList;
  const auto task = std::ranges::find(tasks, userTaskId, &UserTaskInfo::id);
  if (task == tasks.end()) throw std::out_of_range(Format("No user task {0}", userTaskId));
  return *task;
}

}  // namespace

Observable<Unit> OnClickTaskButtonObservable(std::function<void(int64_t taskId)> refreshScreen) {
  if (const auto player = GardenManager::GetPlayer()) player->StopMove();
  Hold notices = StackableDialogManager::HoldNotices();
  const auto response =
      co_await TaskDialogFactory::Create({.userTaskList = ApplicationContext::UserData().userTaskList});
  // A closed dialog answers with id 0 and a null `toasts`, so this return must stay ahead of the
  // dereference below.
  if (response.userTaskId < 1) co_return {};

  Hold toasts = std::move(*response.toasts);
  const UserTaskInfo userTask = UserTaskWithId(response.userTaskId);
  const TaskMB& task = GetMasterOf<TaskMB>().Require(userTask.taskId);
  co_await TutorialManager::TaskTriggered::SaveTutorialIfNeededObservable(response.userTaskId);
  // The task is done whatever becomes of its presentation, so the garden must still catch up.
  if (co_await TaskCompleteAnimationObservable(userTask, std::move(*response.tapBlocker)).Maybe() &&
      co_await TaskNotices::ShowAllObservable(&task, response.rewardItemList).Maybe()) {
    // Reached when presentation and notices both succeeded; a failed presentation skips the
    // notices too.
    co_await AppReviewManager::ShowDialogIfNeededObservable(userTask.id).Maybe();
  }

  const auto loader = GardenManager::GetBackgroundLoader();
  if (!loader) co_return {};
  TutorialManager::TaskTriggered::PlayIfNeeded(response.userTaskId);
  PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb);
  PropertyManager::UpdateLockStateUIByTaskId(task.id);
  AchievementPackUtil::UpdateReceivableAchievementPackBadgeByTaskId(task.id);
  GardenManager::RefreshTopLeftButtonPosition();
  if (refreshScreen) refreshScreen(task.id);
  // Released after the refresh, so that toasts and queued notices meet an up-to-date screen, and
  // before the reloads, so that they need not wait for those.
  toasts.Release();
  notices.Release();

  co_await loader->ReloadElementPropertyObservable(task.targetAreaId, task.id);
  co_return co_await loader->ReloadLockableFieldObjectPropertyObservable();
}

}  // namespace velmora::TaskFlow
