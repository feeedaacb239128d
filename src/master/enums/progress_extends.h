// The families into which quest categories fall.
#pragma once

#include <vector>

#include "master/enums/progress.h"

namespace velmora::QuestCategoryExtends {

// Of a shared garden.
bool IsLove(QuestCategory category);
bool IsIsland(QuestCategory category);
bool IsInvite(QuestCategory category);
bool IsDaily(QuestCategory category);
bool IsEvent(QuestCategory category);
bool IsDeletable(QuestCategory category);

// In number order, without None.
std::vector<QuestCategory> GetQuestCategoryList();
std::vector<QuestCategory> GetQuestCategoryList(bool isLove, bool isIncludeDaily, bool isIncludeEvent);

}  // namespace velmora::QuestCategoryExtends
