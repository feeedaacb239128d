/*
 * Merges loaded, posted and live entries into one list and derives paging, read state and row
 * kinds from it. An id of 0 marks an entry heard live, and Take swaps it for the stored one when
 * that arrives. The functions keep no state of their own: the caller owns the list and passes it
 * in.
 */
#include "features/chat/chat_timeline.h"

#include <algorithm>

#include "services/util/timeline_util.h"

namespace velmora::ChatTimeline {
namespace {

// The same words heard live and stored later.
bool IsHeardAs(const UserTimelineInfo& heard, const UserTimelineInfo& stored) {
  // The time is left out of the comparison, and for stamps the message too, so a stored entry
  // matches even where those differ.
  return heard.id == 0 && heard.fromUserId == stored.fromUserId && heard.timelineType == stored.timelineType &&
         heard.timelineValue == stored.timelineValue &&
         (stored.timelineType == TimelineType::Stamp || heard.message == stored.message);
}

}  // namespace

void Take(std::vector<UserTimelineInfo>& list, const UserTimelineInfo& entry) {
  // Each stored entry replaces at most one heard entry, which then has an id and cannot match
  // again. Two identical heard messages are thus replaced one by one by their two stored records.
  if (entry.id > 0) {
    const auto heard = std::ranges::find_if(list, [&](const UserTimelineInfo& kept) { return IsHeardAs(kept, entry); });
    if (heard != list.end()) {
      *heard = entry;
      return;
    }
  }
  list.push_back(entry);
}

void Merge(std::vector<UserTimelineInfo>& list, const std::vector<UserTimelineInfo>& added) {
  for (const UserTimelineInfo& entry : added) Take(list, entry);
  // Sorting is needed even when entries were only replaced, since a stored one may carry a
  // different time from the one heard.
  std::ranges::stable_sort(list, std::less{}, &UserTimelineInfo::createAt);
}

int64_t OldestStoredId(const std::vector<UserTimelineInfo>& list) {
  int64_t oldest = 0;
  for (const UserTimelineInfo& entry : list) {
    // Entries heard live are skipped, as their id of 0 gives no place to page from: ids 0, 57 and
    // 42 yield 42.
    if (entry.id > 0 && (oldest == 0 || entry.id < oldest)) oldest = entry.id;
  }
  return oldest;
}

DateTime LastReadTime(const std::vector<UserTimelineInfo>& list, int64_t userId) {
  DateTime last = QenEnv::Epoch();
  for (const UserTimelineInfo& entry : list) {
    // The partner's own entries count as read. With the player's line of 10:05 unread and a
    // partner's line at 10:07, the result is 10:07, which covers the earlier line as well.
    const bool isRead = entry.fromUserId == userId ? entry.readFlag : true;
    if (isRead && entry.createAt > last) last = entry.createAt;
  }
  return last;
}

RowKind RowKindOf(const UserTimelineInfo& entry, int64_t userId, bool isAgeChecked) {
  const bool isOwn = entry.fromUserId == userId;
  switch (entry.timelineType) {
    case TimelineType::Message: return isOwn ? RowKind::Right : RowKind::Left;
    case TimelineType::Stamp:
      if (isOwn) return RowKind::RightStamp;
      // Until the age check passes, the partner's stamp takes the text row instead of the stamp
      // row.
      return isAgeChecked ? RowKind::LeftStamp : RowKind::Left;
    case TimelineType::NotificationOnChat:
      return TimelineUtil::IsShowItemIcon(entry) ? RowKind::Present : RowKind::Center;
    default: return RowKind::Left;
  }
}

const UserTimelineInfo* LatestChatEntry(const std::vector<UserTimelineInfo>& list, int64_t partnerId) {
  const UserTimelineInfo* latest = nullptr;
  for (const UserTimelineInfo& entry : list) {
    if (!IsChatEntry(entry) || (entry.fromUserId != partnerId && entry.toUserId != partnerId)) continue;
    // On equal times the later entry in the list wins. The result points into the caller's list,
    // so it holds only until that list changes.
    if (!latest || entry.createAt >= latest->createAt) latest = &entry;
  }
  return latest;
}

}  // namespace velmora::ChatTimeline
