// Which vote event runs, how far it has come and where the player stands in it. It builds on the contest entry beside
// it, and the fashion contest asks whether a vote event takes entries, so it stands here, below the vote event's
// windows.
#pragma once

#include "master/tables/contest.h"
#include "records/qen_env.h"
#include "rules/fashion_contest.h"

namespace velmora {

namespace OshamasUtil {

// The first event that is visible now, or the first in that period. Null until the feature has opened for the player.
const OshamasMB* GetOpenedOshamas(CurrentPeriodType period = CurrentPeriodType::None, DateTime now = QenEnv::Now());
bool GetIsOpenedOshamas(CurrentPeriodType period = CurrentPeriodType::None);
bool GetIsCompletedOpenTask();
// 0 between events.
int64_t GetCurrentEventId();
bool IsCurrentSingleEvent();

// Without an event, or for an unknown id, the running one is meant.
int64_t GetTargetUserGardenId(const OshamasMB* oshamas);
int64_t GetTargetUserGardenId(int64_t oshamasId);
bool IsEntried(int64_t oshamasId);
// The text key of the first entry condition that fails, or null.
const char* FindEntryObstacle(const OshamasMB* oshamas);
inline bool CanEntry(const OshamasMB* oshamas) { return !FindEntryObstacle(oshamas); }

bool GetIsShowBadge();
bool GetIsEnableUsedBoostTicket();

}  // namespace OshamasUtil
}  // namespace velmora
