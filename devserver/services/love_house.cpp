/*
 * Deals the objes placed in a garden out to one group per house level. The groups are emptied and
 * refilled on each call, so nothing has to track single changes in between. The sum of the grouped
 * objes' nature sets then replaces the house's own, before the garden's status is recalculated.
 */
#include "devserver/services/love_house.h"

#include "base/lists.h"
#include "devserver/services/gardens.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "master/tables/obje.h"

namespace velmora::devserver {

void RebuildObjeGroups(Garden garden) {
  // The predicate accepts every row, so this takes the first house; a garden without one is left
  // untouched.
  UserHouseInfo* house = garden.All<UserHouseInfo>().Find([](const UserHouseInfo&) { return true; });
  if (!house) return;
  // The placed objes of both partners, each taken by the first group whose categories it fits.
  std::vector<UserObjeInfo> placed;
  for (const Garden side : garden.sides()) {
    for (const int64_t id : side.info().placedUserObjeIdList) {
      if (const UserObjeInfo* obje = side.player().All<UserObjeInfo>().Get(id)) placed.push_back(*obje);
    }
  }
  std::vector<int64_t> taken;
  NatureSetMI bonus;
  // Groups are cleared before the loop, so one above the house's level, or one without allowed
  // categories, ends up empty.
  for (UserObjeGroupInfo& group : garden.All<UserObjeGroupInfo>()) group.userObjeList.clear();
  for (int32_t level = 1; level <= house->level; ++level) {
    UserObjeGroupInfo* group = garden.All<UserObjeGroupInfo>().Find(&UserObjeGroupInfo::slotNumber, level);
    if (!group) group = &garden.All<UserObjeGroupInfo>().Add({.userGardenId = garden.id(), .slotNumber = level});
    const HouseLimitedObjeCategoryMB* allowed = GetMasterOf<HouseLimitedObjeCategoryMB>().Find(
        [&](const auto& row) { return row.setLevel == level && row.gardenColor == garden.info().color; });
    if (!allowed) continue;
    for (const UserObjeInfo& obje : placed) {
      const ObjeMB* row = GetMasterOf<ObjeMB>().Get(obje.objeId);
      // Ids stay taken across levels: an obje that fits levels 1 and 3 goes to 1 and adds to the
      // bonus once.
      if (!row || Contains(taken, obje.id)) continue;
      if (row->category != allowed->targetObjeMainCategory && row->category != allowed->targetObjeSubCategory) continue;
      taken.push_back(obje.id);
      group->userObjeList.push_back(obje);
      bonus = bonus + obje.natureSet;
    }
  }
  house->natureSet = bonus;
  RecalculateStatus(garden);
}

}  // namespace velmora::devserver
