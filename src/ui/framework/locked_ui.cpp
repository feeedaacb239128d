/*
 * Locks and opens marked widgets by comparing a progress number with a range from the LockableUIMB
 * table. LockableParts gathers the parts below a root, has them read their rows, then sends the
 * number that fits their trigger type: the last tutorial played, the highest completed task or the
 * best battle score. The rows have to be read before the numbers go out, because the trigger type
 * that selects the parts comes from the row.
 */
#include "ui/framework/locked_ui.h"

#include "master/master_record.h"
#include "master/tables/garden.h"
#include "master/tables/task.h"
#include "master/tables/tutorial.h"
#include "prefs/battle.h"
#include "prefs/tutorial.h"
#include "records/qen_env.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/current_player.h"
#include "ui/framework/ui_hooks.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

constexpr auto kOshamasButtonTag = "gardenUIScriptOshamasButton";
constexpr auto kRushEventButtonTag = "gardenUIScriptRushEventButton";

int64_t LastPlayedOnTrackOf(const TutorialMB& tutorial) {
  using namespace LocalPrefsUtil::Tutorial;
  // isLove matters only once isSpot is set; tutorials of a spot are counted by category number.
  if (!tutorial.isSpot) return PlayedTutorialId.Get();
  if (tutorial.isLove) return PlayedHeartplotTutorialId(tutorial.categoryNumber).Get();
  return PlayedSpotTutorialId(tutorial.categoryNumber).Get();
}

int64_t HighestCompletedOwnTask() {
  int64_t highest = 0;
  for (const UserTaskInfo& userTask : ApplicationContext::UserData().userTaskList) {
    const TaskMB* task = GetMasterOf<TaskMB>().Get(userTask.taskId);
    // A completion time at or before the epoch counts as not completed. With no completed task the
    // result is 0.
    if (task && !task->isLove && userTask.completeTime > QenEnv::Epoch()) highest = std::max(highest, task->id);
  }
  return highest;
}

}  // namespace

// The lock type is read from _lockImage, not from the moved argument, so _lockImage must stay
// declared before _lockType.
LockableUIByValue::LockableUIByValue(Widget lock)
    : _lockImage(std::move(lock)),
      _lockType(_lockImage.GetBool("hides") ? LockType::MakeInvisible : LockType::ShowBlocker) {}

std::string WhatOpensIt(int64_t taskId) {
  const TaskMB* task = GetMasterOf<TaskMB>().Get(taskId);
  return task ? Text("[LOCKED_UNTIL_TASK]", task->name()) : Text("[LOCKED_UNTIL_LATER]");
}

void LockableUIByValue::UpdateLockInfo() {
  const LockableUIMB* row = GetMasterOf<LockableUIMB>().Find([tag = widget().Tag()](const LockableUIMB& row) {
    return row.targetUIName == tag && ConditionUtil::ValidateUserCondition(row.conditionId);
  });
  // Without a row whose tag and user condition match, the trigger is None and the range 0 to 0,
  // which locks nothing.
  _lockTriggerType = row ? row->triggerType : LockTriggerType::None;
  _fromValue = row ? row->fromValue : 0;
  _toValue = row ? row->toValue : 0;
}

void LockableUIByValue::UpdateLockState(int64_t value) {
  if (!_isForcedUnlock) UpdateLockInfo();
  const bool hasRange = _fromValue != 0 || _toValue != 0;
  const bool hides = _lockType == LockType::MakeInvisible;
  // The upper end is open: with a range of 10 to 20, the values 10 and 19 lock the part and 20
  // opens it. A hiding part whose event is closed is locked outside the range too, provided it has
  // one.
  _isLocked = hasRange && ((_fromValue <= value && value < _toValue) || (hides && IsItsEventClosed()));
  _lockImage.SetActive(_isLocked);
  if (hides) widget().SetActive(!_isLocked);
}

void LockableUIByValue::ForcedUnlock() {
  // Set first, since UpdateLockState would otherwise read the range back from the row.
  _isForcedUnlock = true;
  _fromValue = 0;
  _toValue = 0;
  UpdateLockState(0);
}

bool LockableUIByValue::IsItsEventClosed() const {
  const std::string tag = widget().Tag();
  return (tag == kOshamasButtonTag && !UIHooks().isOshamasOpen()) ||
         (tag == kRushEventButtonTag && !UIHooks().isRushEventOpen());
}

void LockableParts::InitializeLockableUI(const Widget& root) {
  if (_lockableUIList.empty()) {
    for (const Widget& lock : root.FindAll("lockableUI"))
      _lockableUIList.push_back(lock.Parent().Add<LockableUIByValue>(lock));
  }
  for (const auto& part : _lockableUIList) part->UpdateLockInfo();
  UpdateLockStateUIByTutorialId();
  UpdateLockStateUIByTaskId();
  UpdateLockStateUIByBattle();
  // Comes last because UpdateLockInfo above puts the rows' ranges back, even into parts already
  // forced open.
  if (UIManager::isUnlockAllUI) UnlockAllUI();
}

void LockableParts::UpdateLockStateUIByTutorialId() {
  for (const auto& part : _lockableUIList) {
    if (part->GetLockTriggerType() != LockTriggerType::Tutorial) continue;
    // The upper end of the range is itself a tutorial's id, and that tutorial tells which track to
    // read. If the id names none, the part keeps its state.
    const TutorialMB* tutorial = GetMasterOf<TutorialMB>().Get(part->GetToValue());
    if (tutorial) part->UpdateLockState(LastPlayedOnTrackOf(*tutorial));
  }
}

void LockableParts::UpdateLockStateUIByTaskId() { Update(LockTriggerType::Task, HighestCompletedOwnTask()); }

void LockableParts::UpdateLockStateUIByTaskId(int64_t taskId) {
  // With task 12 just cleared and 15 already completed, 15 is sent on, so a part whose range ends
  // at 14 stays open.
  const TaskMB* task = GetMasterOf<TaskMB>().Get(taskId);
  // The flow of a task ends once its notices are closed, and tasks done meanwhile, as by a skip, must stay open.
  if (!task || !task->isLove) Update(LockTriggerType::Task, std::max(taskId, HighestCompletedOwnTask()));
}

void LockableParts::UpdateLockStateUIByBattle() {
  Update(LockTriggerType::Battle, LocalPrefsUtil::Battle::MaxProgressScore.Get());
}

void LockableParts::UnlockAllUI() {
  for (const auto& part : _lockableUIList) part->ForcedUnlock();
}

void LockableParts::Update(LockTriggerType trigger, int64_t value) {
  for (const auto& part : _lockableUIList) {
    if (part->GetLockTriggerType() == trigger) part->UpdateLockState(value);
  }
}

}  // namespace velmora
