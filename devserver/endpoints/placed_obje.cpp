// Placing objes in the slots of areas, and seeing what the partner has placed.

#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "devserver/services/tasks.h"
#include "master/master_record.h"
#include "records/endpoints/obje.h"

namespace velmora::devserver {
namespace {

// Shows a player what the partner has placed in an area, and lets the player fill or clear a slot.
// An area is stored once for the garden and turned to the caller's side before use, so that the
// caller's objes stand in the user fields and the partner's in the share fields. Changes are made
// on the turned copy, which is turned back when stored.
std::optional<UserObjeInfo> FindObje(Player owner, int64_t userObjeId, std::vector<UserObjeSkillInfo>& skills) {
  const UserObjeInfo* obje = owner.All<UserObjeInfo>().Get(userObjeId);
  if (!obje) return std::nullopt;
  for (const UserObjeSkillInfo& skill : owner.All<UserObjeSkillInfo>()) {
    if (skill.userObjeId == userObjeId) skills.push_back(skill);
  }
  return *obje;
}

ObjeGetPlacedObjeApiResponse GetPlacedObje(Call& call, const ObjeGetPlacedObjeApiRequest& request) {
  const Garden garden = call.garden();
  const std::optional<Player> partner = garden.partner();
  const UserAreaInfo* stored = garden.All<UserAreaInfo>().Get(request.userAreaId);
  // Without a partner or a stored area the answer is empty, not a refusal.
  if (!partner || !stored) return {};

  const UserAreaInfo area = garden.Oriented(*stored);
  ObjeGetPlacedObjeApiResponse response;
  response.userObje = FindObje(*partner, area.shareUserObjeId, response.userObjeSkillList);
  for (const IslandPlacedUserObjeSetMI& slot : area.islandPlacedUserObjeSetList) {
    const auto obje = FindObje(*partner, slot.shareUserObjeId, response.islandUserObjeSkillList);
    // Slots for which the partner has no obje are left out, so the list may be shorter than the
    // slots.
    if (obje) response.islandUserObjeList.push_back(*obje);
  }
  return response;
}

// An area that is no island has a single slot and ignores the number. An island slot not yet
// listed is added. The reference points into `area` and holds only until its list grows.
int64_t& SlotOf(UserAreaInfo& area, const AreaMB& row, int32_t slotNumber) {
  if (!row.isIsland) return area.userObjeId;
  auto* slot = FindBy(area.islandPlacedUserObjeSetList, &IslandPlacedUserObjeSetMI::slotNumber, slotNumber);
  return (slot ? *slot : area.islandPlacedUserObjeSetList.emplace_back(slotNumber)).userObjeId;
}

bool MayPlace(Garden garden, const AreaMB& row, int32_t slotNumber) {
  const IslandObjeOpenTaskIdSetMI slot = row.ObjeSlot(slotNumber);
  // The kind of slot kept for the other side: a parent may not use one that only the child can
  // fill.
  const auto partners = garden.info().isParent ? FreeAreaType::CanPlaceOnlyChild : FreeAreaType::CanPlaceOnlyParent;
  return row.placedObjeId == 0 && slot.openTaskId != 0 && HasCompleted(garden, slot.openTaskId) &&
         slot.freeAreaType != partners;
}

ObjePlaceApiResponse Place(Call& call, const ObjePlaceApiRequest& request) {
  const Player player = call.player();
  // An area that the call's garden does not have is looked for in the player's own garden.
  const Garden garden = call.garden().All<UserAreaInfo>().Get(request.userAreaId) ? call.garden() : player.ownGarden();
  UserAreaInfo& stored = garden.All<UserAreaInfo>().Require(request.userAreaId);
  const AreaMB& row = GetMasterOf<AreaMB>().Require(stored.areaId);
  if (!MayPlace(garden, row, request.slotNumber)) Refuse("The slot is not open to the user");

  UserAreaInfo area = garden.Oriented(stored);
  int64_t& slot = SlotOf(area, row, request.slotNumber);
  // Zero clears the slot and needs no obje. Sending the obje that is already there skips the check
  // that would refuse it as placed.
  if (request.userObjeId != 0 && request.userObjeId != slot) {
    const UserObjeInfo& obje = player.All<UserObjeInfo>().Require(request.userObjeId);
    if (obje.level < 1 || Contains(garden.info().placedUserObjeIdList, obje.id)) Refuse("The obje cannot be placed");
  }
  slot = request.userObjeId;
  stored = garden.Oriented(area);
  return {.userArea = area};
}

const Endpoints kEndpoints{GetPlacedObje, Place};

}  // namespace
}  // namespace velmora::devserver
