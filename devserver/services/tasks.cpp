/*
 * Moves a garden forward through its tasks. OpenDueTasks adds a row for each task whose
 * predecessors are completed and whose start date has come, and opens the area it aims at; it runs
 * for a new garden, at login and after each completion. CompleteTask stamps the row, advances the
 * task's elements by a phase, shows waiting objes, opens farms and mines, and announces the
 * progress. A row whose completeTime is still the epoch is an open task, so the same table tells
 * open tasks from completed ones.
 */
#include "devserver/services/tasks.h"

#include "devserver/core/events.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "devserver/services/players.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "master/tables/garden.h"
#include "master/tables/obje.h"
#include "master/tables/task.h"

namespace velmora::devserver {
namespace {

constexpr int32_t kFirstPhase = 1;

UserTaskInfo* FindTask(Garden garden, int64_t taskId) {
  return garden.All<UserTaskInfo>().Find(&UserTaskInfo::taskId, taskId);
}

// The garden receives the first of the phase's decorations, which the element wears until another is chosen.
void EnterPhase(Garden garden, UserElementInfo& element, int32_t phase) {
  element.phaseNumber = phase;
  // Cleared first, so that a phase without an initially selectable decoration does not keep that
  // of the phase before.
  element.userDecorationId = 0;
  for (const DecorationMB* decoration :
       GetMasterOf<DecorationMB>().FindAll(&DecorationMB::elementId, element.elementId)) {
    if (decoration->phaseNumber != phase || !decoration->initialSelectable) continue;
    element.userDecorationId = garden.All<UserDecorationInfo>().Add({.decorationId = decoration->id}).id;
    return;
  }
}

UserElementInfo& OpenElement(Garden garden, int64_t elementId) {
  Rows<UserElementInfo>& elements = garden.All<UserElementInfo>();
  // An element that is already open keeps its phase and decoration, so areas and tasks may name
  // the same one.
  if (UserElementInfo* element = elements.Find(&UserElementInfo::elementId, elementId)) return *element;
  UserElementInfo& element = elements.Add({.elementId = elementId});
  EnterPhase(garden, element, kFirstPhase);
  return element;
}

void OpenArea(Garden garden, int64_t areaId) {
  // Several tasks may aim at one area; without this check each of them would place its obje again.
  if (areaId == 0 || garden.All<UserAreaInfo>().Find(&UserAreaInfo::areaId, areaId)) return;
  const AreaMB& master = GetMasterOf<AreaMB>().Require(areaId);
  UserAreaInfo& area = garden.All<UserAreaInfo>().Add({.areaId = areaId});
  for (const int64_t elementId : master.elementIdList) OpenElement(garden, elementId);
  if (master.placedObjeId == 0) return;
  // Each side receives an obje of its own, while the single area row keeps both ids: the parent's
  // in userObjeId, the other's in shareUserObjeId.
  for (const Garden side : garden.sides()) {
    UserObjeInfo& obje = AddObje(side, master.placedObjeId);
    // An obje of level 0 holds its place but is not shown.
    if (!HasCompleted(garden, master.openObjeTaskId)) obje.level = 0;
    (side.info().isParent ? area.userObjeId : area.shareUserObjeId) = obje.id;
  }
}

void RevealObjesOpenedBy(Garden garden, int64_t taskId) {
  for (const UserAreaInfo& area : garden.All<UserAreaInfo>()) {
    if (GetMasterOf<AreaMB>().Require(area.areaId).openObjeTaskId != taskId) continue;
    for (const Garden side : garden.sides()) {
      UserObjeInfo* obje = side.player().All<UserObjeInfo>().Get(side.Oriented(area).userObjeId);
      // Only an obje still at 0 is raised, so one that has a higher level keeps it.
      if (obje && obje->level == 0) obje->level = 1;
    }
  }
}

// The parent's record of an obje that came with one of the garden's areas, or 0.
int64_t StandingObjeId(Garden garden, int64_t objeId) {
  const UserAreaInfo* area = garden.All<UserAreaInfo>().Find(
      [&](const UserAreaInfo& row) { return GetMasterOf<AreaMB>().Require(row.areaId).placedObjeId == objeId; });
  // An area that places nothing has a placedObjeId of 0 and would match a slot without an obje,
  // hence the second test.
  return area && objeId != 0 ? area->userObjeId : 0;
}

void OpenFarm(Garden garden, TaskOpenSlot slot) {
  // The first farm on a slot stays, with whatever grows there.
  if (garden.All<UserFarmInfo>().Find(&UserFarmInfo::slotNumber, slot.slotNumber)) return;
  garden.All<UserFarmInfo>().Add({.userObjeId = StandingObjeId(garden, slot.objeId),
                                  .slotNumber = slot.slotNumber,
                                  .plantTime = QenEnv::Epoch(),
                                  .lastSprinkleWaterTime = QenEnv::Epoch()});
}

void OpenMine(Garden garden, TaskOpenSlot slot) {
  // Nothing here looks for an earlier mine. CompleteTask refuses a task that is already completed,
  // so each entry of its list adds one mine.
  garden.All<UserMineInfo>().Add({.userObjeId = StandingObjeId(garden, slot.objeId),
                                  .lastUpdateTime = QenEnv::Epoch(),
                                  .lastPickedTime = QenEnv::Epoch()});
}

// The obje of the first area whose own list names the slot, or 0.
int64_t ObjeOfStartingFarm(Garden garden, int32_t slotNumber) {
  for (const UserAreaInfo& area : garden.All<UserAreaInfo>()) {
    const ObjeMB* obje = GetMasterOf<ObjeMB>().Get(GetMasterOf<AreaMB>().Require(area.areaId).placedObjeId);
    if (obje && std::ranges::count(obje->farmOpenSlotNumberList, slotNumber) > 0) return obje->id;
  }
  return 0;
}

bool IsOpenedByTask(const FarmMB& farm) {
  return GetMasterOf<TaskMB>().Find([&](const TaskMB& task) {
    // The slot number counts only together with isLove, so a task for shared gardens does not hold
    // back the same slot in a player's own garden.
    return task.isLove == farm.isLove &&
           std::ranges::count(task.farmOpenSlotList, farm.slotNumber, &TaskOpenSlot::slotNumber) > 0;
  });
}

void OpenDueTasks(Garden garden) {
  // One pass is enough: the rows added here are not completed, so none of them can make a further
  // task due.
  for (const TaskMB* task : GetMasterOf<TaskMB>().FindAll(&TaskMB::isLove, garden.isShared())) {
    if (FindTask(garden, task->id)) continue;
    // Also true of an empty list, which is how a garden's first tasks open.
    if (!std::ranges::all_of(task->idListToOpen, [&](int64_t id) { return HasCompleted(garden, id); })) continue;
    // A date that cannot be parsed falls back to the default DateTime instead of failing.
    if (DateTime::TryParse(task->startDate).value_or(DateTime()) > QenEnv::Now()) continue;
    garden.All<UserTaskInfo>().Add({.taskId = task->id, .completeTime = QenEnv::Epoch()});
    OpenArea(garden, task->targetAreaId);
  }
}

std::vector<ItemMI> RewardIfAreaIsCleared(Garden garden, int64_t areaId) {
  const AreaMB* area = GetMasterOf<AreaMB>().Get(areaId);
  const auto tasks = GetMasterOf<TaskMB>().FindAll(&TaskMB::targetAreaId, areaId);
  // A task that has not opened yet counts as not completed and holds the reward back. The caller
  // must have stamped its own task before this, or the area would never look cleared.
  if (!area || !std::ranges::all_of(tasks, [&](const TaskMB* task) { return HasCompleted(garden, task->id); }))
    return {};
  for (const Garden side : garden.sides()) Grant(side.player(), area->rewardItemList);
  return area->rewardItemList;
}

// A task with a start date opens without another being completed.
void OpenTasksOnLogin(const LoggedIn& login) {
  for (const Garden garden : login.player.gardens()) OpenDueTasks(garden);
}

const Listeners kListeners{OpenTasksOnLogin};

}  // namespace

bool HasCompleted(Garden garden, int64_t taskId) {
  const UserTaskInfo* task = FindTask(garden, taskId);
  return taskId == 0 || (task && IsCompleted(*task));
}

void OpenStartingGround(Garden garden) {
  for (const int64_t areaId : GetMasterOf<GardenMB>().Require(garden.info().gardenId).initialOpenAreaIdList) {
    OpenArea(garden, areaId);
  }
  OpenDueTasks(garden);
  // Comes after the areas, because ObjeOfStartingFarm searches only those already open; earlier,
  // the farms would be stored without their obje. Slots that some task opens are left to
  // CompleteTask.
  for (const FarmMB* farm : GetMasterOf<FarmMB>().FindAll(&FarmMB::isLove, garden.isShared())) {
    if (!IsOpenedByTask(*farm)) OpenFarm(garden, {farm->slotNumber, ObjeOfStartingFarm(garden, farm->slotNumber)});
  }
}

std::vector<ItemMI> CompleteTask(Garden garden, UserTaskInfo& task) {
  if (IsCompleted(task)) Refuse("Already completed");
  const TaskMB& master = GetMasterOf<TaskMB>().Require(task.taskId);
  // Stamped before the steps below, since OpenDueTasks and OpenArea ask HasCompleted about this
  // very task; otherwise its successors would stay closed.
  task.completeTime = QenEnv::Now();
  task.completedUserId = garden.player().id();

  for (const int64_t elementId : master.targetElementIdList) {
    UserElementInfo& element = OpenElement(garden, elementId);
    // An element that was not open yet has just entered phase 1 and goes on to 2, gaining the
    // first decoration of each; one at phase 2 goes on to 3.
    EnterPhase(garden, element, element.phaseNumber + 1);
  }
  // This serves the areas already open. Those that the next call opens ask for the task's
  // completion themselves.
  RevealObjesOpenedBy(garden, master.id);
  OpenDueTasks(garden);
  // Follows OpenDueTasks, as a slot may stand on the obje of an area that was opened only there.
  for (const TaskOpenSlot slot : master.farmOpenSlotList) OpenFarm(garden, slot);
  for (const TaskOpenSlot slot : master.mineOpenSlotList) OpenMine(garden, slot);
  // What the task opened, the house, plots and points, stands in the partner's view of the garden too.
  TellPartnerOfChange(garden, garden.player());

  Announce(TaskCompleted{garden, task});
  Announce(Progress{garden, QuestType::TASK_COMPLETE_THE_X, 1, master.id});
  Announce(Progress{garden, QuestType::TASK_COMPLETE_X_TIMES, 1, master.id});
  Announce(Progress{garden, QuestType::TASK_COMPLETE_PROGRESS_AMOUNT_X, master.numToClear, master.id});
  return RewardIfAreaIsCleared(garden, master.targetAreaId);
}

void CompleteTasksUpTo(Garden garden, int64_t taskId) {
  if (HasCompleted(garden, taskId)) return;
  const TaskMB* master = GetMasterOf<TaskMB>().Get(taskId);
  if (!master) Refuse(Format("Task not found: {0}", taskId));
  // Each completion opens the tasks that it makes due, which adds the row looked up below. If 3
  // needs 2 and 2 needs 1, a call for 3 completes 1, 2 and 3 in turn. A predecessor shared by two
  // branches is completed once, as the second visit returns at the top.
  for (const int64_t earlierId : master->idListToOpen) CompleteTasksUpTo(garden, earlierId);
  UserTaskInfo* task = FindTask(garden, taskId);
  // Happens even with all predecessors completed, when the start date lies ahead or the task
  // belongs to the other kind of garden.
  if (!task) Refuse(Format("Task {0} does not open in this garden", taskId));
  CompleteTask(garden, *task);
}

}  // namespace velmora::devserver
