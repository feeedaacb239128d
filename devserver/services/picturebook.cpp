/*
 * Keeps an entry for each category and target that a player has collected, with a running count
 * and the best quality. An entry comes into being when something is first recorded for it. The
 * ranking of decorations only extends an animal's existing entry, so the animal has to be recorded
 * before its catch is ranked.
 */
#include "devserver/services/picturebook.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora::devserver {
namespace {

UserPicturebookStatusInfo* FindEntry(Player player, PicturebookCategoryType category, int64_t targetId) {
  return player.All<UserPicturebookStatusInfo>().Find(
      [&](const UserPicturebookStatusInfo& entry) { return entry.category == category && entry.targetId == targetId; });
}

}  // namespace

bool HasCollected(Player player, PicturebookCategoryType category, int64_t targetId) {
  return FindEntry(player, category, targetId) != nullptr;
}

void RecordInPicturebook(Player player, PicturebookCategoryType category, int64_t targetId, int32_t num,
                         QualityType quality) {
  UserPicturebookStatusInfo* entry = FindEntry(player, category, targetId);
  if (!entry) entry = &player.All<UserPicturebookStatusInfo>().Add({.category = category, .targetId = targetId});
  entry->num += num;
  // Compares the enum's values, so a better quality must have the greater value.
  entry->quality = std::max(entry->quality, quality);
}

void RecordCatchAt(Player player, int64_t animalId, int64_t decorationId) {
  UserPicturebookStatusInfo* entry = FindEntry(player, PicturebookCategoryType::Animal, animalId);
  if (!entry || decorationId == 0) return;
  std::vector<std::pair<int64_t, int64_t>> counts;
  for (size_t i = 0; i < entry->topRankingTargetIdList.size(); ++i) {
    // The two lists run in parallel; an id without a number counts as 0.
    const int64_t num = i < entry->topRankingTargetNumList.size() ? entry->topRankingTargetNumList[i] : 0;
    counts.emplace_back(entry->topRankingTargetIdList[i], num);
  }
  const auto held = std::ranges::find(counts, decorationId, &std::pair<int64_t, int64_t>::first);
  if (held == counts.end()) {
    counts.emplace_back(decorationId, 1);
  } else {
    ++held->second;
  }
  // The sort is stable, so on a tie the earlier decoration stays ahead. With counts 3 and 2, a
  // catch at the second gives 3 and 3 in the same order; one more gives 4 and puts it first.
  std::ranges::stable_sort(counts, std::greater(), &std::pair<int64_t, int64_t>::second);
  entry->topRankingTargetIdList.clear();
  entry->topRankingTargetNumList.clear();
  for (const auto& [id, num] : counts) {
    entry->topRankingTargetIdList.push_back(id);
    entry->topRankingTargetNumList.push_back(num);
  }
}

}  // namespace velmora::devserver
