/*
 * Checks the conditions for sending one after another and returns the text key of the first that
 * fails, or an empty view when all pass. The order therefore decides which reason is shown.
 */
#include "rules/coax.h"

#include "master/constants/shop.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "rules/heartplot.h"

namespace velmora::CoaxUtil {

std::string_view GetSendRefusalKey(const UserDataInfo& data, int64_t currentUserGardenId, const GachaBoxInfo& gachaBox,
                                   const std::vector<UserTaskInfo>& userTaskList, DateTime now) {
  const UserGardenInfo* garden = GardenUtil::FindGarden(data, currentUserGardenId);
  // A garden that isn't found passes this check; only one without a partner id is refused.
  if (garden && garden->shareUserId < 1) return "[COAX_SEND_FAILURE_CONTENT_3]";
  if (!TaskUtil::IsCompletedAnywhere(userTaskList, ConstCoax::OpenTaskId())) return "[COAX_SEND_FAILURE_CONTENT_2]";
  if (!gachaBox.isPermittedCoax) return "[COAX_SEND_FAILURE_CONTENT_4]";
  // Starting at the epoch leaves the end date as the only real limit.
  if (!DateTimeUtil::IsInSession(QenEnv::Epoch(), gachaBox.openingCondition.endDate, now))
    return "[COAX_SEND_FAILURE_CONTENT]";
  return "";
}

}  // namespace velmora::CoaxUtil
