/*
 * Picks the task that opens matching, tests whether it is completed, and keeps the stored date
 * from which the player could match.
 */
#include "services/util/matching_state.h"

#include "master/constants/matching.h"
#include "master/master_record.h"
#include "master/tables/tutorial.h"
#include "prefs/matching.h"
#include "rules/condition.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "server/context/application_context.h"

namespace velmora::MatchingUtil {

using ApplicationContext::UserData;
namespace Stored = LocalPrefsUtil::Matching;

int64_t GetOpenTaskId() {
  const TutorialPlayTypeMB* playType =
      GetMasterOf<TutorialPlayTypeMB>().Find(&TutorialPlayTypeMB::playType, UserData().userDetail->tutorialPlayType);
  // A missing row or an id of 0 or less falls back to the constant.
  return playType && playType->matchingOpenTaskId > 0 ? playType->matchingOpenTaskId : ConstMatching::OpenTaskId();
}

bool IsOpened() { return TaskUtil::IsCompletedAnywhere(UserData().userTaskList, GetOpenTaskId()); }

void UpdateMatchableReferenceDate() {
  if (!ConditionUtil::CanMatching(UserData())) {
    Stored::MatchableReferenceDate.Clear();
  } else if (!DateTimeUtil::IsSet(Stored::MatchableReferenceDate.Get())) {
    // Set only when no date is stored, so later calls keep the first one; losing the ability
    // clears it and the count restarts.
    Stored::MatchableReferenceDate.Set(QenEnv::Now());
  }
}

}  // namespace velmora::MatchingUtil
