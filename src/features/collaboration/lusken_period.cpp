/*
 * Builds the period texts for the dialogs. An eventDays of 0 or less means the collaboration's own
 * dates, a higher one a period that is personal to the player.
 */
#include "features/collaboration/lusken_period.h"

#include "base/string_util.h"
#include "master/master_record.h"
#include "master/tables/condition.h"
#include "rules/game_calendar.h"
#include "server/context/locale/text.h"

namespace velmora::LuskenCollaborationUtil {

PeriodTexts GetPeriodTexts(const LuskenCollaborationMB& collaboration, const UserDataInfo& data) {
  if (collaboration.eventDays <= 0) {
    return {Text("[PERIOD]"), StringUtil::GetTermTextUpToDays(collaboration.startDate, collaboration.endDate)};
  }
  // Registered on 1 May at 10:00 with a limit of 72 hours, the player sees 4 May at 10:00. Without
  // a condition row, the registration time itself is shown.
  const ConditionMB* condition = GetMasterOf<ConditionMB>().Get(collaboration.conditionId);
  const int hours = condition ? condition->lowerLimitHoursFromUserRegist : 0;
  const DateTime registered = data.user ? data.user->registerTime : DateTime();
  return {Text("[LUSKEN_COLLABORATION_EXPIRATION_DATE]"),
          StringUtil::GetDateTextUpToMinutes(registered + TimeSpan::FromHours(hours))};
}

std::string GetQuestExpirationText(const LuskenCollaborationMB& collaboration, DateTime storedExpireDate) {
  if (collaboration.eventDays > 0 && !DateTimeUtil::IsSet(storedExpireDate)) return {};
  // A stored expiry is ignored when eventDays is 0 or less; the end date counts then.
  const DateTime date = collaboration.eventDays > 0 ? storedExpireDate : collaboration.endDate;
  return Text("[LUSKEN_COLLABORATION_QUEST_EXPIRATION_DATE]", StringUtil::GetDateTextUpToMinutes(date));
}

}  // namespace velmora::LuskenCollaborationUtil
