// How the chat keeps the entries of one pair: what it has loaded, posted and heard over the real-time channel.
#pragma once

#include <vector>

#include "base/describe.h"
#include "records/user/couple_life.h"

namespace velmora::ChatTimeline {

// The rows of the chat, by their template.
VELMORA_ENUM(RowKind, int32_t, Left, Center, Right, LeftStamp, RightStamp, Present);

// An entry that arrived over the real-time channel has no id yet; the one that the server stored replaces it when it
// comes. Two stored records with the same id are two entries, as they came. The list stays ordered by `createAt`, the
// oldest first, with entries of the same moment in the order they came.
void Merge(std::vector<UserTimelineInfo>& list, const std::vector<UserTimelineInfo>& added);
// The same for one entry, added at the end of a list in any order, which keeps its order.
void Take(std::vector<UserTimelineInfo>& list, const UserTimelineInfo& entry);

// Where to page on from: the oldest entry that the server stored, else 0 for the newest page.
int64_t OldestStoredId(const std::vector<UserTimelineInfo>& list);

// Entries up to this moment count as read by the partner: the latest of the player's entries that the partner has
// read, and of the partner's own entries.
DateTime LastReadTime(const std::vector<UserTimelineInfo>& list, int64_t userId);

// `isAgeChecked` tells whether the pair's age check passes.
RowKind RowKindOf(const UserTimelineInfo& entry, int64_t userId, bool isAgeChecked);

// A message whose text the app sends on the user's behalf.
inline bool IsFixedMessage(const UserTimelineInfo& entry) {
  return entry.timelineType == TimelineType::Message && entry.timelineValue > 0;
}
inline bool IsChatEntry(const UserTimelineInfo& entry) {
  return entry.timelineType == TimelineType::Message || entry.timelineType == TimelineType::Stamp;
}

// The newest chat entry between the player and `partnerId` in the list, if there is one.
const UserTimelineInfo* LatestChatEntry(const std::vector<UserTimelineInfo>& list, int64_t partnerId);

}  // namespace velmora::ChatTimeline
