// What the item grant lists and how it narrows the list, apart from its dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "master/enums/item.h"
#include "master/item.h"

namespace velmora {

struct SelectableItem : ItemMI {
  int32_t categoryNum = 0;
  std::string name;
  std::string iconPath;
  bool isSelected = false;
};

enum class SearchSettingType { ForwardMatch = 0, PartialMatch = 1, BackwardMatch = 2, MoreThan = 3, LessThan = 4 };

namespace DebugIncreaseSelectItem {

// The item types of the search, Currency left out, by value, with their labels.
const std::vector<std::pair<ItemType, std::string>>& SearchItemTypes();
const std::vector<std::string>& SearchSettingLabels();

// Every row of a type, in table order.
std::vector<SelectableItem> RowsOf(ItemType itemType);
// The rows whose name holds the text, property kinds first, then each table in turn.
std::vector<SelectableItem> RowsNamed(const std::string& name);
// The rows that the typed id criterion keeps; a criterion that is no number above 0 keeps them all.
std::vector<size_t> Narrow(const std::vector<SelectableItem>& rows, const std::string& criterion,
                           SearchSettingType setting);
// The text as a whole number, or nothing.
std::optional<int64_t> ParseWhole(const std::string& text);

}  // namespace DebugIncreaseSelectItem
}  // namespace velmora
