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

// A pair's entry is that of either partner.
template <class Entry>
std::optional<Entry> EntryOf(const std::vector<Entry>& entries, int64_t userId) {
  for (const Entry& entry : entries) {
    if (entry.userId == userId) return entry;
    if constexpr (requires { entry.shareUserId; }) {
      if (entry.shareUserId == userId) return entry;
    }
  }
  return std::nullopt;
}

template <class Entry>
std::vector<Entry> RanksBetween(const std::vector<Entry>& entries, int rankFrom, int rankTo) {
  return Filter(entries, [&](const Entry& entry) { return rankFrom <= entry.rank && entry.rank <= rankTo; });
}

}  // namespace velmora::devserver
