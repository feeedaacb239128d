// A row of ticks that filter a list. Its template names each "filterToggle" and gives it a `value`.
#pragma once

#include <vector>

#include "ui/framework/ui_script.h"

namespace velmora {

class FilterScrollItem : public UIScript {
 public:
  void SetFilter(const std::vector<int>& valueList);
  // In the template's order.
  std::vector<int> GetFilterList() const;

 protected:
  // Sections that make their ticks at run time append them here.
  std::vector<Toggle> _filterToggleList = All<Toggle>(this, "filterToggle");
};

class GradeFilterScrollItem : public FilterScrollItem {
 public:
  static constexpr auto kTemplate = "grade_filter_scroll_item";
};

class FavoriteFilterScrollItem : public FilterScrollItem {
 public:
  static constexpr auto kTemplate = "favorite_filter_scroll_item";

  void SetFavoriteFilter(const std::vector<int64_t>& valueList) { SetFilter({valueList.begin(), valueList.end()}); }
  std::vector<int64_t> GetFilteredFavoriteList() const;
};

}  // namespace velmora
