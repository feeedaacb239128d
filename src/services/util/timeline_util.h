// The wording of timeline entries and chat notices, which the server stores as codes and ids only.
#pragma once

#include <string>

#include "records/user/user_data.h"

namespace velmora::TimelineUtil {

// These write the entry's message, and leave an entry that they cannot word as it is. `actor` may be null.

// For what someone did in the garden or with their avatar.
void ComplementActionMessage(UserTimelineInfo& entry, const UserDataInfo* actor);
// For a notice inside the chat with `partner`.
void ComplementNotificationMessage(UserTimelineInfo& entry, const UserDataInfo* partner);

// The name that the user had at that time; empty without a user.
std::string GetTargetUserName(DateTime sentTime, const UserDataInfo* user);
// Whether the notice is about an item that one partner asked of the other.
bool IsShowItemIcon(const UserTimelineInfo& entry);

}  // namespace velmora::TimelineUtil
