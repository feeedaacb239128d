// Turns scores into ranks.
#pragma once

#include "base/lists.h"

namespace velmora::devserver {

// Orders the entries, the best first, and fills in their `rank`. Equal scores share a rank.
template <class Entry, class Score>
std::vector<Entry> Ranked(std::vector<Entry> entries, Score score) {
  entries = OrderBy(std::move(entries), score, false);
  for (int i = 0; i < std::ssize(entries); ++i) {
    const bool isTied = i > 0 && std::invoke(score, entries[i]) == std::invoke(score, entries[i - 1]);
    entries[i].rank = isTied ? entries[i - 1].rank : i + 1;
  }
  return entries;
}

}  // namespace velmora::devserver
