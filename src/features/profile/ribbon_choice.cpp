/*
 * Treats each owned piece of a ribbon as a separate copy, identified by ribbon id and index, and
 * keeps an ordered choice among them. The dialog expands the owned counts, restores the saved ids
 * onto free copies, sorts for display, toggles on taps and turns the choice back into ids. The
 * functions hold no state of their own; the order of the choice is the order of the ids.
 */
#include "features/profile/ribbon_choice.h"

#include <algorithm>

#include "master/master_record.h"
#include "master/tables/avatar.h"

namespace velmora::RibbonChoice {

std::vector<RibbonDataSet> Copies(const std::vector<UserRibbonInfo>& userRibbonList) {
  std::vector<RibbonDataSet> copies;
  for (const UserRibbonInfo& ribbon : userRibbonList) {
    const RibbonMB* master = GetMasterOf<RibbonMB>().Get(ribbon.ribbonId);
    // A ribbon with num 2 yields index 0 and 1; one with num 0 yields nothing.
    for (int index = 0; index < ribbon.num; ++index) {
      copies.push_back({.userRibbon = ribbon, .grade = master ? master->grade : 0, .index = index});
    }
  }
  return copies;
}

std::vector<RibbonDataSet> InitialChoice(const std::vector<RibbonDataSet>& copies,
                                         const std::vector<int64_t>& selectedRibbonIdList) {
  std::vector<RibbonDataSet> choice;
  for (const int64_t ribbonId : selectedRibbonIdList) {
    const RibbonDataSet* free = nullptr;
    for (const RibbonDataSet& copy : copies) {
      // With two copies of ribbon 7 and saved ids {7, 7, 7}, index 0 and then index 1 are taken,
      // and the third 7 finds nothing free.
      if (copy.userRibbon.ribbonId != ribbonId || std::ranges::find(choice, copy) != choice.end()) continue;
      if (!free || copy.index < free->index) free = &copy;
    }
    if (free) choice.push_back(*free);
  }
  return choice;
}

std::vector<RibbonDataSet> Sorted(std::vector<RibbonDataSet> copies, OrderByType orderByType, bool isAscending) {
  const auto key = [orderByType](const RibbonDataSet& copy) -> int64_t {
    switch (orderByType) {
      case OrderByType::grade: return copy.grade;
      case OrderByType::getTime: return copy.userRibbon.modifyAt.Ticks();
      default: return copy.userRibbon.ribbonId;
    }
  };
  std::ranges::stable_sort(copies, [&](const RibbonDataSet& left, const RibbonDataSet& right) {
    const int64_t first = key(left), second = key(right);
    if (first != second) return isAscending ? first < second : first > second;
    // Equal keys fall back to ascending id, even when the key itself is sorted in descending
    // order.
    return left.userRibbon.ribbonId < right.userRibbon.ribbonId;
  });
  return copies;
}

bool Toggle(std::vector<RibbonDataSet>& choice, const RibbonDataSet& copy) {
  if (const auto found = std::ranges::find(choice, copy); found != choice.end()) {
    // Ribbons chosen later move up one place, and so do their ids in IdsOf.
    choice.erase(found);
    return true;
  }
  if (choice.size() >= kMaxSelectRibbonCount) return false;
  choice.push_back(copy);
  return true;
}

std::vector<int64_t> IdsOf(const std::vector<RibbonDataSet>& choice) {
  std::vector<int64_t> ids;
  for (const RibbonDataSet& copy : choice) ids.push_back(copy.userRibbon.ribbonId);
  return ids;
}

}  // namespace velmora::RibbonChoice
