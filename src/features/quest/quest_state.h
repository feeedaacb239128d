// Where a quest stands, which tab lists it, and whose name its texts use.
#pragma once

#include <vector>

#include "base/observable.h"
#include "master/enums/progress.h"
#include "records/user/progress.h"

namespace velmora {

struct QuestMB;

namespace QuestState {

inline constexpr int MAIN_TAB_VALUE = 0;
inline constexpr int LOVE_TAB_VALUE = 1;
inline constexpr int EVENT_TAB_VALUE = 2;
inline constexpr int MASTER_TAB_VALUE = 3;

bool IsComplete(const UserQuestInfo& userQuest);
bool IsReceived(const UserQuestInfo& userQuest);
bool IsReceivable(const UserQuestInfo& userQuest);

// The categories that a tab lists; none for a value that is not a tab.
std::vector<QuestCategory> GetTargetQuestCategoryList(int tabValue);
// Not received and of the tab's categories; complete ones first, each group by quest id.
std::vector<UserQuestInfo> QuestsOfTab(const std::vector<UserQuestInfo>& userQuestList, int tabValue);
bool HasReceivable(const std::vector<UserQuestInfo>& userQuestList, int tabValue);

// The partner whose name the quest's texts use: the inviting or invited user of an invitation quest, else the partner
// of the garden being shown; 0 for none.
int64_t GetTargetUserId(const QuestMB& quest);
// The quest's "{userName}" and "{shareUserName}" filled in; without a partner at once, with the player's own name.
Observable<std::string> FillNamesObservable(std::string text, const QuestMB& quest);

}  // namespace QuestState
}  // namespace velmora
