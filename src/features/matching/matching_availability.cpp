#include "features/matching/matching_availability.h"
#include "base/string_util.h"
#include "core/application_context.h"
#include "garden/scene/garden_manager.h"
#include "master/constants/matching.h"
#include "master/constants/user.h"
#include "master/enums/item_extends.h"
#include "master/tables/item_text.h"
#include "master/tables/tutorial.h"
#include "prefs/matching.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "server/api/endpoints/account.h"
#include "ui/dialogs/common_dialog.h"
#include "util/current_player.h"
#include "util/locale/text.h"
#include "util/texts/row_name.h"

namespace velmora::MatchingUtil {

using ApplicationContext::UserData;
namespace Stored = LocalPrefsUtil::Matching;

int64_t GetOpenTaskId() {
  const TutorialPlayTypeMB* playType =
      GetMasterOf<TutorialPlayTypeMB>().Find(&TutorialPlayTypeMB::playType, UserData().userDetail->tutorialPlayType);
  return playType && playType->matchingOpenTaskId > 0 ? playType->matchingOpenTaskId : ConstMatching::OpenTaskId();
}

bool IsOpened() { return TaskUtil::IsCompletedAnywhere(UserData().userTaskList, GetOpenTaskId()); }

void UpdateMatchableReferenceDate() {
  if (!ConditionUtil::CanMatching(UserData())) {
    Stored::MatchableReferenceDate.Clear();
  } else if (!DateTimeUtil::IsSet(Stored::MatchableReferenceDate.Get())) {
    Stored::MatchableReferenceDate.Set(QenEnv::Now());
  }
}

}  // namespace velmora::MatchingUtil
