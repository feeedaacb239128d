/*
 * Tells whether a user is on the comma-separated list of permanently restricted users, reading the
 * list anew on each call.
 */
#include "master/constants/chat.h"

#include <algorithm>

#include "base/strings.h"

namespace velmora::ConstChatRestriction {

bool IsApplyPermanentlyUserId(int64_t userId) {
  // Ids below 1 are refused before the list is split. With "12,40" the user 40 matches the second
  // piece and the search stops there.
  return userId >= 1 && std::ranges::any_of(Split(ApplyPermanentlyUserIdList(), ","),
                                            [=](const std::string& id) { return ParseLong(id) == userId; });
}

}  // namespace velmora::ConstChatRestriction
