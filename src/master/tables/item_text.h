// The master tables of the names and descriptions of items and properties.
#pragma once

#include "base/describe.h"
#include "master/enums/item.h"
#include "master/localized.h"
#include "master/master_entry.h"

namespace velmora {

struct ItemDescriptionMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/itemDescription"};

  int64_t id = 0;
  ItemType itemType{};
  int64_t itemId = 0;
  LocalizedText name;
  LocalizedText description;
  VELMORA_FIELDS(id, itemType, itemId, name, description)
};

// The id is a PropertyType.
struct PropertyMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/currency"};

  int64_t id = 0;
  LocalizedText name;
  LocalizedText description;
  VELMORA_FIELDS(id, name, description)
};

}  // namespace velmora
