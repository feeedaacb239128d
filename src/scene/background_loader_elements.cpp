// The builder's work on elements, and the rules that look one task ahead.
#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/observable_ops.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "rules/garden_progress.h"
#include "scene/background_loader.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_element_property.h"
#include "scene/garden_layout.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "services/core/config_data.h"
#include "ui/framework/overlays.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using Element = std::shared_ptr<GardenElementProperty>;
using Ids = std::vector<int64_t>;

// Phase assumed for an element the user has no record of: GetNextElementIdList checks visibility
// against it, and CreateGardenElementsObservable builds the element in it.
constexpr int kFirstPhase = 1;

bool HasStarted(const TaskMB& task) {
  return task.startDate.empty() || DateTime::Parse(task.startDate) <= QenEnv::Now();
}

bool IsHiddenAt(int64_t elementId, int phase) {
  return Contains(GetMasterOf<ElementMB>().Require(elementId).activeFalsePhaseNumberList, phase);
}

// Null when the user has no such element. The result points into the user data, so it is copied
// into UpdateElement's parameter before anything there suspends.
const UserElementInfo* FindUserElement(int64_t elementId) {
  return FindBy(UserData().userElementList, &UserElementInfo::elementId, elementId);
}

// The first area that holds the element, or null.
const AreaMB* AreaOfElement(int64_t elementId) {
  return GetMasterOf<AreaMB>().Find([=](const AreaMB& row) { return Contains(row.elementIdList, elementId); });
}

bool IsPlaced(int64_t elementId) {
  return FindIf(GardenAnimalManager::gardenElementPropertyList(),
                [=](const Element& element) { return element->userElement.elementId == elementId; });
}

// In the own garden and in the one being shown.
Ids NextElementsInView() {
  // Both gardens can be the same one, and task targets are collected whatever garden the task
  // belongs to, so the joined list can hold repeats until DistinctBy.
  Ids ids = BackgroundLoader::GetNextElementIdList(ApplicationContext::userGardenId());
  const Ids shown = BackgroundLoader::GetNextElementIdList(ApplicationContext::currentUserGardenId());
  ids.insert(ids.end(), shown.begin(), shown.end());
  return DistinctBy(ids);
}

// Reads the phase from the element's own record, so that record must be up to date first;
// UpdateElement assigns it before anything else.
void ApplyPhase(GardenElementProperty& element) {
  element.SetObstacle(element.userElement.phaseNumber);
  element.SetFunctionalProperty(element.userElement.phaseNumber);
}

Observable<Unit> Show(GardenElementProperty& element, bool isAnimated) {
  const int phase = element.userElement.phaseNumber;
  const ElementMB& row = GetMasterOf<ElementMB>().Require(element.userElement.elementId);
  if (isAnimated || Contains(row.withAnimationPhaseNumberList, phase)) {
    return element.SetAnimationObservable(0, phase, true).AsUnit();
  }
  return element.ShowSpriteObservable(phase).AsUnit();
}

// Whether the element has a decoration.
bool Decorate(GardenElementProperty& element) {
  const UserDecorationInfo* decoration =
      FindBy(UserData().userDecorationList, &UserDecorationInfo::id, element.userElement.userDecorationId);
  if (decoration) element.ChangeDecoration(decoration->decorationId, false);
  return decoration != nullptr;
}

// Brings an object already in the garden to a new record. Animation is requested for an upcoming
// element, or when a decoratable element has a decoration row for exactly this phase.
Observable<Unit> UpdateElement(Element element, UserElementInfo userElement, bool isNext) {
  element->userElement = userElement;
  const bool takesDecoration =
      GetMasterOf<ElementMB>().Require(userElement.elementId).isDecoratable &&
      GetMasterOf<DecorationMB>().Find([&](const DecorationMB& row) {
        return row.elementId == userElement.elementId && row.phaseNumber == userElement.phaseNumber;
      });
  // The obstacle and function change only after the new look has been shown, whereas CreateElement
  // applies them before showing.
  co_await Show(*element, takesDecoration || isNext);
  ApplyPhase(*element);
  Decorate(*element);
  co_return {};
}

}  // namespace

// Finds the areas that open once taskId is done. A task qualifies when taskId is among its
// prerequisites and the others are completed in this garden: with idListToOpen {5, 6} and taskId
// 6, it counts if 5 is completed and not otherwise.
std::vector<const AreaMB*> GardenManager::GetNextAreaList(int64_t userGardenId, int64_t taskId) {
  const auto& tasks = GetMasterOf<TaskMB>();
  Ids completedIds;
  Ids reachedAreaIds;
  for (const UserTaskInfo& userTask : UserData().userTaskList) {
    if (userTask.userGardenId != userGardenId || !TaskUtil::IsCompleted(userTask)) continue;
    completedIds.push_back(userTask.taskId);
    // A completed task without a master row still satisfies prerequisites but marks no area as
    // reached.
    if (const TaskMB* task = tasks.Get(userTask.taskId)) reachedAreaIds.push_back(task->targetAreaId);
  }

  std::vector<const AreaMB*> areas;
  const auto isMet = [&](int64_t id) { return id == taskId || Contains(completedIds, id); };
  for (const TaskMB& task : tasks) {
    // The first test also drops tasks without prerequisites, for which all_of alone would hold.
    if (!Contains(task.idListToOpen, taskId) || !std::ranges::all_of(task.idListToOpen, isMet)) continue;
    if (!HasStarted(task) || Contains(reachedAreaIds, task.targetAreaId)) continue;
    const AreaMB* area = GetMasterOf<AreaMB>().Get(task.targetAreaId);
    if (area && !Contains(areas, area)) areas.push_back(area);
  }
  return areas;
}

// Joins two sources: elements of the areas that an unfinished task of this garden would open, and
// the direct targets of unfinished tasks in whichever garden.
Ids BackgroundLoader::GetNextElementIdList(int64_t userGardenId) {
  Ids ids;
  Ids targetIds;
  for (const UserTaskInfo& userTask : UserData().userTaskList) {
    if (TaskUtil::IsCompleted(userTask)) continue;
    // The areas that a task opens go by its id; only its own targets need its row.
    if (const TaskMB* task = GetMasterOf<TaskMB>().Get(userTask.taskId)) {
      targetIds.insert(targetIds.end(), task->targetElementIdList.begin(), task->targetElementIdList.end());
    }
    // Tested only after the targets are taken, so a task of another garden still contributes those
    // but no areas.
    if (userTask.userGardenId != userGardenId) continue;
    for (const AreaMB* area : GardenManager::GetNextAreaList(userGardenId, userTask.taskId)) {
      std::ranges::copy_if(area->elementIdList, std::back_inserter(ids),
                           [](int64_t id) { return !IsHiddenAt(id, kFirstPhase); });
    }
  }
  // Targets skip the first-phase check that the area elements pass through, so a target hidden in
  // phase 1 is still listed.
  ids.insert(ids.end(), targetIds.begin(), targetIds.end());
  return DistinctBy(ids);
}

Observable<Unit> BackgroundLoader::CreateGardenElementsObservable() {
  // Held until the coroutine ends, across each co_await, so CanReload stays false while elements
  // are being built.
  const Hold loading = _loadingCount.Acquire();
  const Ids nextIds = NextElementsInView();
  std::vector<UserElementInfo> userElements;
  for (const UserElementInfo& userElement : UserData().userElementList) {
    if (!IsPlaced(userElement.elementId)) userElements.push_back(userElement);
  }
  for (const int64_t id : nextIds) {
    // The record id is left out here; CreateElement looks for an id above 0 before it animates an
    // upcoming element. One that is already placed gets this far too and is turned away there.
    if (!FindUserElement(id)) userElements.push_back({.elementId = id, .phaseNumber = kFirstPhase});
  }

  // An area's elements come together, the areas in the order of their first elements.
  std::vector<std::pair<const AreaMB*, std::vector<UserElementInfo>>> groups;
  for (const UserElementInfo& userElement : userElements) {
    const AreaMB* area = AreaOfElement(userElement.elementId);
    // Elements that belong to no area gather under the null key, and CreateElement then drops them
    // for want of a base.
    auto group = std::ranges::find(groups, area, [](const auto& entry) { return entry.first; });
    if (group == groups.end()) group = groups.insert(groups.end(), {area, {}});
    group->second.push_back(userElement);
  }

  const float share = ConstLoading::PercentageElement();
  // The bar gains the whole share either way: at once with no groups, or in equal parts, such as a
  // quarter after each of four areas.
  if (groups.empty()) UIManager::AdvanceLoadingProgressBar(share);
  for (const auto& [area, group] : groups) {
    std::vector<Observable<Unit>> creations;
    for (const UserElementInfo& userElement : group) {
      creations.push_back(CreateElement(userElement, Contains(nextIds, userElement.elementId)));
    }
    co_await WhenAll(creations);
    UIManager::AdvanceLoadingProgressBar(share / static_cast<float>(groups.size()));
  }
  co_return {};
}

Observable<Unit> BackgroundLoader::CreateElement(UserElementInfo userElement, bool isNext) {
  const int64_t id = userElement.elementId;
  const AreaMB* area = AreaOfElement(id);
  const WorldObject base = area ? GetGardenElementBase(*area) : WorldObject();
  if (!base || IsPlaced(id) || (IsHiddenAt(id, userElement.phaseNumber) && !isNext)) co_return {};
  if (const std::string address = ConfigData::Instance().gardenElementPath + "/" + std::to_string(id);
      !Pictures::Locate(address, ".json")) {
    LogWarning(Format("Not found element. address: {0}", address));
    co_return {};
  }

  const WorldObject object = base.CreateChild(Format("element{0}", id));
  object.SetPosition(GardenLayout::Instance().PlaceOfElement(id));
  const Element element = object.Add<GardenElementProperty>(userElement);
  // Registered before the first co_await, so IsPlaced already reports the element while it is
  // being shown and a second creation of the same id stops early.
  GardenAnimalManager::AddGardenElement(element);
  ApplyPhase(*element);
  co_await Show(*element, (isNext && userElement.id > 0) || GetMasterOf<ElementMB>().Require(id).isDecoratable);
  if (!Decorate(*element)) co_return {};

  const UserAnimalInfo* animal =
      FindBy(UserData().userAnimalList, &UserAnimalInfo::userDecorationId, userElement.userDecorationId);
  if (animal && animal->animalId != 0) GardenAnimalManager::CreateGardenAnimal(*animal);
  co_return {};
}

Observable<Unit> BackgroundLoader::ReloadElementPropertyObservable(int64_t areaId, int64_t taskId) {
  const AreaMB& area = GetMasterOf<AreaMB>().Require(areaId);
  Ids changedIds = area.elementIdList;
  if (taskId >= 1) {
    const Ids& targetIds = GetMasterOf<TaskMB>().Require(taskId).targetElementIdList;
    changedIds.insert(changedIds.end(), targetIds.begin(), targetIds.end());
  }
  return ReloadElements(std::move(changedIds));
}

Observable<Unit> BackgroundLoader::ReloadElementPropertyObservable() {
  return ReloadElements(Map(UserData().userElementList, &UserElementInfo::elementId));
}

// Sorts the placed elements three ways: those without a record, or hidden and not upcoming, are
// destroyed, upcoming or changed ones are updated, and the rest stay untouched.
Observable<Unit> BackgroundLoader::ReloadElements(Ids changedIds) {
  const Hold loading = _loadingCount.Acquire();
  const Ids nextIds = NextElementsInView();
  // Works on a copy, because elements are destroyed and the coroutine suspends while the loop
  // runs.
  for (const Element& element : std::vector(GardenAnimalManager::gardenElementPropertyList())) {
    const int64_t id = element->userElement.elementId;
    const UserElementInfo* userElement = FindUserElement(id);
    const bool isNext = Contains(nextIds, id);
    if (!userElement || (IsHiddenAt(id, userElement->phaseNumber) && !isNext)) {
      GardenAnimalManager::DestroyGardenElement(element);
    } else if (isNext || Contains(changedIds, id)) {
      co_await UpdateElement(element, *userElement, isNext);
    }
  }
  // Comes last: an upcoming element that has no record was destroyed above, and this call puts it
  // back in phase 1.
  co_return co_await CreateGardenElementsObservable();
}

}  // namespace velmora
