// The owned copies of ribbons and the few that the profile card shows.
#pragma once

#include <vector>

#include "records/user/item.h"
#include "services/util/sort_choices.h"

namespace velmora::RibbonChoice {

inline constexpr size_t kMaxSelectRibbonCount = 3;

// One owned copy of a ribbon.
struct RibbonDataSet {
  UserRibbonInfo userRibbon;
  int64_t grade = 0;
  int index = 0;  // Which copy, from 0.
  bool operator==(const RibbonDataSet& other) const {
    return userRibbon.ribbonId == other.userRibbon.ribbonId && index == other.index;
  }
};

std::vector<RibbonDataSet> Copies(const std::vector<UserRibbonInfo>& userRibbonList);
// The first free copy of each id in turn; an id of which no copy is left is dropped.
std::vector<RibbonDataSet> InitialChoice(const std::vector<RibbonDataSet>& copies,
                                         const std::vector<int64_t>& selectedRibbonIdList);
// By the key, then by ribbon id; copies keep their order.
std::vector<RibbonDataSet> Sorted(std::vector<RibbonDataSet> copies, OrderByType orderByType, bool isAscending);
// Chooses or releases the copy; a copy beyond the limit is not chosen. Tells whether the choice changed.
bool Toggle(std::vector<RibbonDataSet>& choice, const RibbonDataSet& copy);
std::vector<int64_t> IdsOf(const std::vector<RibbonDataSet>& choice);

}  // namespace velmora::RibbonChoice
