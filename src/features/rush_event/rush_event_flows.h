// The rush event, in which cleared quests score within a small group. The device keeps a record of each group, so that
// the garden's button, its badge and the notices need no request.
#pragma once

#include "features/rush_event/rush_event_dialog.h"
#include "records/user/progress.h"

namespace velmora::RushEventUtil {

// Returns whether the player has joined a new group.
bool ApplyQuestRushEventResult(const std::vector<QuestRushEventResultInfo>& resultList);
Observable<Unit> UpdateRushEventPrefsObservable();
// Also receives the group's reward if it is due. Group 0 is the latest.
Observable<RushEventDialogResponse> OpenDialogObservable(int64_t groupId, bool isButtonClick);

bool GetIsUserOpened();
// The group whose result has yet to be shown, or 0.
int64_t GetNeedStackResultDialogGroupId();
bool IsShowBadge();

}  // namespace velmora::RushEventUtil
