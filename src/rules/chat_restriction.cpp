/*
 * Restricts a user from the recorded start date, for good if the id is on the permanent list,
 * otherwise for a configured number of seconds.
 */
#include "rules/chat_restriction.h"

#include "master/constants/chat.h"
#include "rules/game_calendar.h"

namespace velmora::ChatUtil {

bool IsChatRestriction(const UserDetailInfo& userDetail, DateTime now) {
  const DateTime start = userDetail.chatRestrictionStartDate;
  // Comes first, so without a start date even a permanently listed id is not restricted.
  if (!DateTimeUtil::IsSet(start)) return false;
  return ConstChatRestriction::IsApplyPermanentlyUserId(userDetail.userId) ||
         DateTimeUtil::IsInSession(start, start.AddSeconds(ConstChatRestriction::ExpirationSeconds()), now);
}

}  // namespace velmora::ChatUtil
