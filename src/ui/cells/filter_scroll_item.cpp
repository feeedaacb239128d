/*
 * Turns a list of values into ticks and back. A toggle is on exactly when its value is in the
 * given list, so a value without a toggle is dropped and never comes back.
 */
#include "ui/cells/filter_scroll_item.h"

#include "base/lists.h"

namespace velmora {

void FilterScrollItem::SetFilter(const std::vector<int>& valueList) {
  for (const Toggle& toggle : _filterToggleList) toggle.SetOn(Contains(valueList, toggle.Value()));
}

std::vector<int> FilterScrollItem::GetFilterList() const {
  std::vector<int> valueList;
  for (const Toggle& toggle : _filterToggleList) {
    if (toggle.IsOn()) valueList.push_back(toggle.Value());
  }
  return valueList;
}

std::vector<int64_t> FavoriteFilterScrollItem::GetFilteredFavoriteList() const {
  const std::vector<int> valueList = GetFilterList();
  return {valueList.begin(), valueList.end()};
}

}  // namespace velmora
