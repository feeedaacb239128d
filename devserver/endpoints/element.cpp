// The decorations of a garden's elements.

#include "records/endpoints/element.h"
#include "devserver/core/endpoint.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "master/master_record.h"
#include "master/tables/garden.h"

namespace velmora::devserver {
namespace {

// Each phase of an element comes with one choice that costs nothing.
struct FreeDecorationChoice {
  // The free choices of one player are kept as rows, one for each element and phase already used.
  // A missing row therefore means the choice is still open.
  int64_t id = 0;
  int64_t userElementId = 0;
  int32_t phaseNumber = 0;
  VELMORA_FIELDS(id, userElementId, phaseNumber)
};

// The own garden's elements stand beside those of the shared garden being shown.
Garden GardenOfElement(Call& call, int64_t UserElementInfo::* key, int64_t value) {
  // The key lets callers search by different columns: Buy knows only the master's elementId,
  // Change the id of the element's row. Without a match in the own garden, the shown garden is
  // returned unchecked, so callers still look the element up in it.
  const Garden own = call.player().ownGarden();
  return own.All<UserElementInfo>().Find(key, value) ? own : call.garden();
}

// Returns true once for an element in its present phase and records that at once. When the
// element's phaseNumber changes, no row matches and a new choice opens.
bool TakeFreeChoice(Garden garden, const UserElementInfo& element) {
  Rows<FreeDecorationChoice>& choices = garden.player().All<FreeDecorationChoice>();
  if (choices.Find([&](const FreeDecorationChoice& choice) {
        return choice.userElementId == element.id && choice.phaseNumber == element.phaseNumber;
      })) {
    return false;
  }
  choices.Add({.userElementId = element.id, .phaseNumber = element.phaseNumber});
  return true;
}

ElementBuyDecorationApiResponse Buy(Call& call, const ElementBuyDecorationApiRequest& request) {
  const DecorationMB* decoration = GetMasterOf<DecorationMB>().Get(request.decorationId);
  if (!decoration) Refuse("Decoration not found");
  const Garden garden = GardenOfElement(call, &UserElementInfo::elementId, decoration->elementId);
  const UserElementInfo* element =
      garden.All<UserElementInfo>().Find(&UserElementInfo::elementId, decoration->elementId);
  if (!element || element->phaseNumber != decoration->phaseNumber) Refuse("The element is not in that phase");

  // The && keeps the choice unused when the request does not ask for it.
  const bool isFree = request.canBuyFree && TakeFreeChoice(garden, *element);
  Rows<UserDecorationInfo>& owned = garden.All<UserDecorationInfo>();
  // A decoration the garden already holds is answered as it stands, so no second row is added and
  // no coins are spent.
  if (const auto* held = owned.Find(&UserDecorationInfo::decorationId, decoration->id))
    return {.userDecoration = *held};
  if (!isFree) {
    if (decoration->notForSale) Refuse("Not for sale");
    Spend(call.player(), PropertyItem(PropertyType::Coin, decoration->price));
  }
  return {.userDecoration = owned.Add({.decorationId = decoration->id})};
}

ElementChangeDecorationApiResponse Change(Call& call, const ElementChangeDecorationApiRequest& request) {
  const Garden garden = GardenOfElement(call, &UserElementInfo::id, request.userElementId);
  UserElementInfo& element = garden.All<UserElementInfo>().Require(request.userElementId);
  const UserDecorationInfo& owned = garden.All<UserDecorationInfo>().Require(request.userDecorationId);
  const DecorationMB& decoration = GetMasterOf<DecorationMB>().Require(owned.decorationId);
  // Both must match, since owned decorations of earlier phases stay in the garden's rows.
  if (decoration.elementId != element.elementId || decoration.phaseNumber != element.phaseNumber) {
    Refuse("The decoration does not fit the element");
  }
  element.userDecorationId = owned.id;
  TellPartnerOfChange(garden, call.player());
  return {.userElement = element};
}

const Endpoints kEndpoints{Buy, Change};

}  // namespace
}  // namespace velmora::devserver
