/*
 * Lets the player try decorations on an element and keep one. The tap is taken only if the
 * element's phase offers at least two; the window then previews each choice directly on the
 * element, and a confirmed choice is bought if needed and applied through the server. The element
 * itself carries the choice: whatever it wears when the window is confirmed is what gets bought.
 * When the flow ends, the element is dressed again from its user record, so a preview that was not
 * applied disappears.
 */
#include "shell/taps/element_taps.h"

#include "base/lists.h"
#include "features/decoration/element_window.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "master/tables/task.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_animal_property.h"
#include "scene/field/garden_element_property.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/element.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/vibration/vibration.h"
#include "shell/taps/tap_helpers.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using Element = std::shared_ptr<GardenElementProperty>;
using Decorations = std::vector<const DecorationMB*>;

Decorations SelectableDecorations(const UserElementInfo& element) {
  Decorations decorations;
  for (const DecorationMB& row : GetMasterOf<DecorationMB>()) {
    // The pointers refer to the master table's own rows, so they are valid only as long as that
    // table stays loaded.
    if (row.elementId == element.elementId && row.phaseNumber == element.phaseNumber) decorations.push_back(&row);
  }
  return decorations;
}

const UserDecorationInfo* FindOwned(int64_t decorationId) {
  return FindBy(UserData().userDecorationList, &UserDecorationInfo::decorationId, decorationId);
}

// The free first choice is for whoever completed the element's last task.
bool IsFirstChoiceThePartners(int64_t elementId) {
  int64_t taskId = 0;
  // There is no early exit, so if several tasks target the element, the last one in table order
  // counts.
  for (const TaskMB& task : GetMasterOf<TaskMB>()) {
    if (Contains(task.targetElementIdList, elementId)) taskId = task.id;
  }
  const UserTaskInfo* task = FindBy(UserData().userTaskList, &UserTaskInfo::taskId, taskId);
  // With no finished task on record the answer is false, and the choice stays open to this player.
  return task && task->completedUserId > 0 && task->completedUserId != ApplicationContext::userId();
}

void Preview(GardenElementProperty& element, int64_t decorationId) {
  // Tapping the decoration already worn neither vibrates nor rebuilds the element.
  if (decorationId == element.decorationId()) return;
  VibrationManager::Vibrate(VibrationConfig::decorationChange);
  element.ChangeDecoration(decorationId, true);
}

// An element that wears no decoration looks like its first.
void ShowApplied(GardenElementProperty& element, int64_t firstDecorationId) {
  if (!element.object()) return;
  const UserDecorationInfo* applied =
      FindBy(UserData().userDecorationList, &UserDecorationInfo::id, element.userElement.userDecorationId);
  element.ChangeDecoration(applied ? applied->decorationId : firstDecorationId, true);
}

// The id of the user's decoration, or 0 if they would not buy it.
Observable<int64_t> BuyDecorationIfNeededObservable(int64_t decorationId, bool isFree) {
  // An owned decoration is never paid for again; its existing record is simply applied.
  if (const UserDecorationInfo* owned = FindOwned(decorationId)) co_return owned->id;
  if (!isFree) {
    const auto price = GetMasterOf<DecorationMB>().Require(decorationId).price;
    const std::string question = Text("[DECORATION_PURCHASE_CONFIRM_CONTENT]", price);
    if (!(co_await CommonDialogFactory::CreateConfirm(question)).IsYes()) co_return 0;
  }
  co_return (co_await APIConnection::BuyDecoration(decorationId, isFree)).userDecoration.id;
}

Observable<Unit> ChangeDecorationObservable(Element element, int64_t userDecorationId) {
  // An id of 0 comes from a declined purchase, and the element's current id means nothing changes.
  // Neither sends a request.
  if (userDecorationId < 1 || userDecorationId == element->userElement.userDecorationId) co_return {};
  const auto* visitor = FindIf(GardenAnimalManager::propertyList(), [&](const GardenAnimalManager::Animal& animal) {
    return animal->userAnimal().userDecorationId == userDecorationId;
  });
  if (visitor) GardenAnimalManager::DestroyProperty(*visitor);
  // The record must be replaced here, because ShowApplied reads it when the flow ends and would
  // otherwise put the old decoration back.
  element->userElement =
      (co_await APIConnection::ChangeDecoration(element->userElement.id, userDecorationId)).userElement;
  GardenAnimalManager::Update();
  co_return {};
}

// Expects a list that is not empty, which OnClickGardenElement ensures by its check for two
// entries.
Observable<Unit> ChooseDecoration(Element element, Decorations decorations) {
  const int64_t firstId = decorations.front()->id;
  // Free only while none of the offered decorations is owned. With 11 and 12 on offer, owning 12
  // makes 11 cost its price.
  const bool isFree = !FindIf(decorations, [](const DecorationMB* row) { return FindOwned(row->id); });
  if (isFree) {
    if (IsFirstChoiceThePartners(element->userElement.elementId)) {
      co_return co_await CommonDialogFactory::CreateNotice(Text("[DECORATION_CHANGE_FAILURE_REASON]")).AsUnit();
    }
    // Puts the first decoration on before the window opens, so confirming without trying another
    // one still has a decoration to buy.
    element->ChangeDecoration(firstId, false);
  }

  const Hold reloads = GardenManager::HoldReloads();
  // Declared after the reload hold, so it ends first: the element is dressed again while reloads
  // are still held back.
  const Hold dropPreview([element, firstId] { ShowApplied(*element, firstId); });
  ElementUIRequest request{
      .userElement = element->userElement, .selectableDecorationList = decorations, .isFree = isFree};
  request.onClickChangeDecorationAction = [element](int64_t decorationId) { Preview(*element, decorationId); };
  const ElementUIResponse response = co_await ElementUIFactory::Create(std::move(request));
  if (!response.IsYes()) {
    FollowFooterTab(response.selectedTabValue);
    co_return {};
  }
  const int64_t userDecorationId = co_await BuyDecorationIfNeededObservable(element->decorationId(), isFree);
  co_return co_await ChangeDecorationObservable(element, userDecorationId);
}

}  // namespace

bool OnClickGardenElement(Element property) {
  if (!GetMasterOf<ElementMB>().Require(property->userElement.elementId).isDecoratable) return false;
  Decorations decorations = SelectableDecorations(property->userElement);
  if (decorations.size() < 2) return false;
  // The flow goes on after this function has returned, so true says that the tap was taken, not
  // that a decoration was changed.
  ChooseDecoration(std::move(property), std::move(decorations)).Subscribe();
  return true;
}

}  // namespace velmora
