// How the obje box and the obje select window order and filter objes, and the stored filter of each.
#pragma once

#include <vector>

#include "features/obje/obje_filter_dialog.h"
#include "master/tables/obje.h"
#include "records/user/item.h"
#include "services/util/sort_choices.h"

namespace velmora::ObjeSort {

// By one key, then always by the master id; stable. `objeCategory` alone runs against the setting.
std::vector<UserObjeInfo> SortUserObjeList(std::vector<UserObjeInfo> records, OrderByType orderByType,
                                           bool isAscendingOrder);
// Master rows through the user's records of them: the owned rows in the order of their records, then the rest as given.
std::vector<ObjeMB> GetSortedObjeList(const std::vector<ObjeMB>& rows, const std::vector<UserObjeInfo>& userObjeList,
                                      OrderByType orderByType, bool isAscendingOrder);
// The empty entry, then the site's own obje when there is one, then the other candidates sorted.
std::vector<UserObjeInfo> GetSortedUserObjeList(const std::vector<UserObjeInfo>& candidates,
                                                const UserObjeInfo& userObje, OrderByType orderByType,
                                                bool isAscendingOrder);

// The stored filter of one window.
struct Filter {
  std::vector<int> categoryList;
  std::vector<int> enhanceList;
  int lockState = 0;  // 0 and 1 both pass every obje.
  bool isResetFilter = false;
};
Filter Load(ObjeFilterTargetType target);
void Save(ObjeFilterTargetType target, const Filter& filter);
// Keeps the reset flag.
void ResetFilterSetting(ObjeFilterTargetType target);

bool IsFilterActive(const Filter& filter);
bool ValidateObjeCategoryFilter(const Filter& filter, ObjeCategoryType category);
bool ValidateObjeEnhanceFilter(const Filter& filter, const UserObjeInfo& userObje);
bool ValidateLockStateFilter(const Filter& filter, const UserObjeInfo& userObje);
bool Passes(const Filter& filter, const UserObjeInfo& userObje);

// The box: with a filter on, rows that the user does not own drop out.
std::vector<ObjeMB> GetFilteredObjeList(const Filter& filter, const std::vector<ObjeMB>& rows,
                                        const std::vector<UserObjeInfo>& userObjeList);
// The select window.
std::vector<UserObjeInfo> GetFilteredUserObjeList(const Filter& filter, const std::vector<UserObjeInfo>& records);

}  // namespace velmora::ObjeSort
