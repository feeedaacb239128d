/*
 * Builds the key that tells one box request from another, and decides whether a new request may be
 * sent. The check goes through its refusals in a fixed order and stops at the first that applies,
 * so a caller learns one reason at a time; success empties the key left by an earlier call.
 */
#include "rules/coax_unit.h"

#include <algorithm>

#include "master/constants/shop.h"
#include "records/endpoints/gacha.h"
#include "records/user/couple_life.h"
#include "records/user/garden.h"
#include "rules/game_calendar.h"

namespace velmora::CoaxUtil {

CoaxUnit CreateCoaxUnit(const UserCoaxInfo& userCoax) {
  return {userCoax.gachaBoxId, userCoax.coaxType, userCoax.itemType, userCoax.itemId};
}

bool CanSendCoax(const GachaBoxInfo& gachaBox, const std::vector<UserGardenInfo>& userGardenList,
                 int64_t currentUserGardenId, const std::vector<UserTaskInfo>& userTaskList,
                 std::string& errorMessageKey, DateTime now) {
  const auto refuse = [&](const char* key) {
    errorMessageKey = key;
    return false;
  };
  const auto current = std::ranges::find(userGardenList, currentUserGardenId, &UserGardenInfo::id);
  if (current != userGardenList.end() && current->shareUserId < 1) return refuse("[COAX_SEND_FAILURE_CONTENT_3]");
  const bool isOpen = std::ranges::any_of(userTaskList, [](const UserTaskInfo& task) {
    return task.taskId == ConstCoax::OpenTaskId() && DateTimeUtil::IsSet(task.completeTime);
  });
  if (!isOpen) return refuse("[COAX_SEND_FAILURE_CONTENT_2]");
  if (!gachaBox.isPermittedCoax) return refuse("[COAX_SEND_FAILURE_CONTENT_4]");
  const DateTime end = gachaBox.openingCondition.endDate;
  // The end is exclusive: at the very instant of endDate the box already refuses. An unset end
  // sets no limit, and the opening date is not tested here.
  if (DateTimeUtil::IsSet(end) && end <= now) return refuse("[COAX_SEND_FAILURE_CONTENT]");
  errorMessageKey.clear();
  return true;
}

}  // namespace velmora::CoaxUtil
