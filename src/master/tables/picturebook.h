// The master tables of the picturebook.
#pragma once

#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/progress.h"
#include "master/item.h"
#include "master/localized.h"
#include "master/master_entry.h"

namespace velmora {

// One milestone of one entry.
struct PicturebookMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/picturebook"};

  int64_t id = 0;
  PicturebookCategoryType category{};
  int32_t targetId = 0;
  PicturebookTargetType type{};
  DateTime startDate;
  // Rows for the same entry share category, type and targetId and differ here: milestones at 1 and
  // 10 take two rows, each with its own reward list.
  int32_t numToClear = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(id, category, targetId, type, startDate, numToClear, rewardItemList)
};

// Holds what belongs to a whole category, such as its title and its place in the order. Neither
// table carries the other's id, so category is what ties a sheet to its PicturebookMB rows.
struct PicturebookSheetMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/picturebookSheet"};

  int64_t id = 0;
  PicturebookCategoryType category{};
  int32_t sortOrder = 0;
  LocalizedText title;
  DateTime startDate;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(id, category, sortOrder, title, startDate, rewardItemList)
};

}  // namespace velmora
