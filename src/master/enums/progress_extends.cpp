/*
 * Sorts quest categories into overlapping families by fixed membership tests, and builds category
 * lists by filtering the enumeration through those same tests. A new category belongs to no family
 * until it is added to the tests here, yet it appears in the full list at once.
 */
#include "master/enums/progress_extends.h"

#include "base/enum.h"

namespace velmora::QuestCategoryExtends {

using enum QuestCategory;

bool IsLove(QuestCategory category) {
  return category == Velmora || category == VelmoraDaily || category == VelmoraEvent;
}

bool IsIsland(QuestCategory category) {
  return category == Island || category == IslandDaily || category == IslandEvent;
}

bool IsInvite(QuestCategory category) { return category == InviteEvent; }

bool IsDaily(QuestCategory category) {
  return category == Daily || category == VelmoraDaily || category == IslandDaily;
}

bool IsEvent(QuestCategory category) {
  return category == Event || category == VelmoraEvent || category == IslandEvent || category == InviteEvent;
}

bool IsDeletable(QuestCategory category) { return IsDaily(category) || IsEvent(category); }

std::vector<QuestCategory> GetQuestCategoryList() {
  std::vector<QuestCategory> categories = EnumValues<QuestCategory>();
  std::erase(categories, None);
  return categories;
}

// Starts from the full list and erases mismatches, so number order is kept. With isLove false,
// island and invite categories stay in too. For example, (true, false, true) leaves Velmora and
// VelmoraEvent.
std::vector<QuestCategory> GetQuestCategoryList(bool isLove, bool isIncludeDaily, bool isIncludeEvent) {
  std::vector<QuestCategory> categories = GetQuestCategoryList();
  std::erase_if(categories, [=](QuestCategory category) {
    return IsLove(category) != isLove || (IsDaily(category) && !isIncludeDaily) ||
           (IsEvent(category) && !isIncludeEvent);
  });
  return categories;
}

}  // namespace velmora::QuestCategoryExtends
