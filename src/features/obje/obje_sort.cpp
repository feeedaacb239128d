/*
 * Orders and filters objes for two windows, on lists handed in by the caller. Both list-sorting
 * functions hand their records to SortUserObjeList, so they share one comparison and one
 * tie-break, and then arrange the result in their own way. Both list filters return their input
 * untouched unless IsFilterActive holds, and otherwise put records through Passes. The filter is
 * an argument rather than shared state: Load and Save move it to and from the local preferences,
 * and a caller passes the loaded value on.
 */
#include "features/obje/obje_sort.h"

#include <algorithm>

#include "base/lists.h"
#include "master/master_record.h"
#include "prefs/sort.h"
#include "rules/obje_growth.h"
#include "server/context/application_context.h"

namespace velmora::ObjeSort {
namespace {

namespace Sort = LocalPrefsUtil::Sort;

// An obje without a master row counts as category 0, so it can still be sorted.
int CategoryOf(const UserObjeInfo& record) {
  const ObjeMB* row = GetMasterOf<ObjeMB>().Get(record.objeId);
  return row ? static_cast<int>(row->category) : 0;
}

// Negative, zero or positive, for the primary key (and the category between it and the id for `id`).
int64_t Compare(const UserObjeInfo& a, const UserObjeInfo& b, OrderByType order, bool isAscending) {
  // Both sides widen to int64_t before the subtraction, and swapping them reverses the order.
  // Grades 5 and 3 give 2 when ascending, which puts the 5 later, and -2 when descending, which
  // puts it first.
  const auto by = [&](int64_t left, int64_t right) { return isAscending ? left - right : right - left; };
  switch (order) {
    case OrderByType::id:
      if (const int64_t grade = by(a.grade, b.grade)) return grade;
      // Stays outside `by`, so within one grade the lower category comes first in both directions.
      return CategoryOf(a) - CategoryOf(b);
    case OrderByType::getTime: return by(a.modifyAt.Ticks(), b.modifyAt.Ticks());
    case OrderByType::objePower: return by(a.natureSet.Sum(), b.natureSet.Sum());
    case OrderByType::grade: return by(a.grade, b.grade);
    case OrderByType::rank: return by(a.rank, b.rank);
    case OrderByType::level: return by(a.level, b.level);
    case OrderByType::build: return by(a.build, b.build);
    // The sides are swapped on purpose of order: ascending, categories 1 and 3 become by(3, 1) =
    // 2, so the 1 lands after the 3.
    case OrderByType::objeCategory: return by(CategoryOf(b), CategoryOf(a));
    default: return by(a.objeId, b.objeId);
  }
}

}  // namespace

std::vector<UserObjeInfo> SortUserObjeList(std::vector<UserObjeInfo> records, OrderByType orderByType,
                                           bool isAscendingOrder) {
  std::ranges::stable_sort(records, [&](const UserObjeInfo& a, const UserObjeInfo& b) {
    // A difference of 0 is a tie and falls to the lower objeId, whichever way the key runs. Two
    // records of the same obje then compare equal, which yields false both ways, as stable_sort
    // requires, and they keep their incoming order.
    if (const int64_t primary = Compare(a, b, orderByType, isAscendingOrder)) return primary < 0;
    return a.objeId < b.objeId;
  });
  return records;
}

std::vector<ObjeMB> GetSortedObjeList(const std::vector<ObjeMB>& rows, const std::vector<UserObjeInfo>& userObjeList,
                                      OrderByType orderByType, bool isAscendingOrder) {
  std::vector<UserObjeInfo> records;
  for (const UserObjeInfo& record : userObjeList) {
    // Leaving out records whose obje is not in `rows` is what lets the second loop dereference its
    // lookup unchecked.
    if (FindBy(rows, &ObjeMB::id, record.objeId)) records.push_back(record);
  }
  std::vector<ObjeMB> sorted;
  for (const UserObjeInfo& record : SortUserObjeList(std::move(records), orderByType, isAscendingOrder)) {
    // With several records of one obje, the first in sorted order places the row and the others
    // are skipped. Take rows 1, 2, 3, with records of obje 3 at levels 10 and 30 and of obje 1 at
    // level 20: descending by level gives 3, 1, 2.
    if (FindBy(sorted, &ObjeMB::id, record.objeId)) continue;
    sorted.push_back(*FindBy(rows, &ObjeMB::id, record.objeId));
  }
  for (const ObjeMB& row : rows) {
    if (!FindBy(userObjeList, &UserObjeInfo::objeId, row.id)) sorted.push_back(row);
  }
  return sorted;
}

std::vector<UserObjeInfo> GetSortedUserObjeList(const std::vector<UserObjeInfo>& candidates,
                                                const UserObjeInfo& userObje, OrderByType orderByType,
                                                bool isAscendingOrder) {
  // Leaves out entries without an id and the site's own obje, because both are placed by hand
  // below and would otherwise appear twice. The qualification is needed since plain `Filter` names
  // the struct here.
  std::vector<UserObjeInfo> rest = velmora::Filter(
      candidates, [&](const UserObjeInfo& record) { return record.id > 0 && record.id != userObje.id; });
  std::vector<UserObjeInfo> sorted{UserObjeInfo{}};
  if (userObje.id > 0) sorted.push_back(userObje);
  for (UserObjeInfo& record : SortUserObjeList(std::move(rest), orderByType, isAscendingOrder))
    sorted.push_back(std::move(record));
  return sorted;
}

Filter Load(ObjeFilterTargetType target) {
  if (target == ObjeFilterTargetType::Box) {
    return {Sort::ObjeBoxFilteredCategoryList.Get(), Sort::ObjeBoxFilteredEnhanceList.Get(),
            Sort::ObjeBoxFilteredLockState.Get(), Sort::ObjeBoxIsResetFilter.Get()};
  }
  // Every target but Box reads the select window's settings. The values fill Filter by position,
  // so they must follow the order of its fields.
  return {Sort::ObjeSelectFilteredCategoryList.Get(), Sort::ObjeSelectFilteredEnhanceList.Get(),
          Sort::ObjeSelectFilteredLockState.Get(), Sort::ObjeSelectIsResetFilter.Get()};
}

void Save(ObjeFilterTargetType target, const Filter& filter) {
  const bool isBox = target == ObjeFilterTargetType::Box;
  (isBox ? Sort::ObjeBoxFilteredCategoryList : Sort::ObjeSelectFilteredCategoryList).Set(filter.categoryList);
  (isBox ? Sort::ObjeBoxFilteredEnhanceList : Sort::ObjeSelectFilteredEnhanceList).Set(filter.enhanceList);
  (isBox ? Sort::ObjeBoxFilteredLockState : Sort::ObjeSelectFilteredLockState).Set(filter.lockState);
  (isBox ? Sort::ObjeBoxIsResetFilter : Sort::ObjeSelectIsResetFilter).Set(filter.isResetFilter);
}

void ResetFilterSetting(ObjeFilterTargetType target) {
  // Loaded first because Save writes all four settings, and the flag has to come through with its
  // stored value.
  Filter filter = Load(target);
  filter.categoryList.clear();
  filter.enhanceList.clear();
  filter.lockState = 1;
  Save(target, filter);
}

bool IsFilterActive(const Filter& filter) {
  return !filter.categoryList.empty() || !filter.enhanceList.empty() || filter.lockState > 1;
}

bool ValidateObjeCategoryFilter(const Filter& filter, ObjeCategoryType category) {
  return filter.categoryList.empty() || Contains(filter.categoryList, static_cast<int>(category));
}

bool ValidateObjeEnhanceFilter(const Filter& filter, const UserObjeInfo& userObje) {
  if (filter.enhanceList.empty()) return true;
  const UserDataInfo& data = ApplicationContext::UserData();
  // The chosen values are alternatives: {1, 3} passes an obje that can level up or grade up. A
  // value outside 1 to 4 passes every obje.
  return std::ranges::any_of(filter.enhanceList, [&](int value) {
    switch (value) {
      case 1: return ObjeUtil::CanLevelUp(data, userObje);
      case 2: return ObjeUtil::CanRankUp(data, userObje);
      case 3: return ObjeUtil::CanGradeUp(data, userObje);
      case 4: return ObjeUtil::CanBuildUp(data, userObje);
      default: return true;
    }
  });
}

bool ValidateLockStateFilter(const Filter& filter, const UserObjeInfo& userObje) {
  if (filter.lockState == 2) return userObje.isLocked;
  if (filter.lockState == 3) return !userObje.isLocked;
  return true;
}

bool Passes(const Filter& filter, const UserObjeInfo& userObje) {
  const ObjeMB* row = GetMasterOf<ObjeMB>().Get(userObje.objeId);
  // The null check has to come first, as the next operand reads the row. An obje without a master
  // row fails here even if the filter would accept it.
  return row && ValidateObjeCategoryFilter(filter, row->category) && ValidateObjeEnhanceFilter(filter, userObje) &&
         ValidateLockStateFilter(filter, userObje);
}

std::vector<ObjeMB> GetFilteredObjeList(const Filter& filter, const std::vector<ObjeMB>& rows,
                                        const std::vector<UserObjeInfo>& userObjeList) {
  if (!IsFilterActive(filter)) return rows;
  return velmora::Filter(rows, [&](const ObjeMB& row) {
    const UserObjeInfo* record = FindBy(userObjeList, &UserObjeInfo::objeId, row.id);
    return record && Passes(filter, *record);
  });
}

std::vector<UserObjeInfo> GetFilteredUserObjeList(const Filter& filter, const std::vector<UserObjeInfo>& records) {
  // Records without a master row survive only through this return, since Passes rejects them.
  if (!IsFilterActive(filter)) return records;
  return velmora::Filter(records, [&](const UserObjeInfo& record) { return Passes(filter, record); });
}

}  // namespace velmora::ObjeSort
