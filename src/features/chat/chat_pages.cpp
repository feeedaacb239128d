/*
 * Fetches the chat's lines a page at a time and keeps the merged list, along with the time up to
 * which the partner has read. LoadPage asks from the oldest stored id, words the notices and works
 * out the read time, but leaves the list as it was. The caller has to hand the page to Add, or the
 * next call would ask from the same id again.
 */
#include "features/chat/chat_pages.h"

#include <algorithm>

#include "base/lists.h"
#include "base/scheduler.h"
#include "features/chat/chat_timeline.h"
#include "server/api/endpoints/timeline.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "services/util/timeline_util.h"

namespace velmora {
namespace {

constexpr int GET_MESSAGE_COUNT = 20;
const std::vector<TimelineType> kTargetTimelineTypeList{TimelineType::Message, TimelineType::NotificationOnChat,
                                                        TimelineType::Stamp};

}  // namespace

Observable<ChatPages::Page> ChatPages::LoadPage() {
  const int64_t sinceUserTimelineId = ChatTimeline::OldestStoredId(_userTimelineList);
  const bool isPull = sinceUserTimelineId > 0;
  const auto response = co_await APIConnection::TimelineGet(_partner.garden().id, sinceUserTimelineId,
                                                            GET_MESSAGE_COUNT, kTargetTimelineTypeList);
  if (isPull) co_await Delay(0.2);
  std::vector<UserTimelineInfo> entries = co_await Worded(response.userTimelineList);
  // The new page is not in the list yet, so the read time is worked out over a copy that holds
  // both.
  std::vector<UserTimelineInfo> all = _userTimelineList;
  all.insert(all.end(), entries.begin(), entries.end());
  _lastReadTimeLineDateTime = ChatTimeline::LastReadTime(all, ApplicationContext::userId());
  co_return Page{.entries = std::move(entries), .isOlder = isPull};
}

Observable<std::vector<UserTimelineInfo>> ChatPages::Worded(std::vector<UserTimelineInfo> entries) const {
  const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, _partner.userId());
  for (UserTimelineInfo& entry : entries) {
    // Without cached data for the partner the entry is still passed on, with a null partner.
    TimelineUtil::ComplementNotificationMessage(entry, partner ? &*partner : nullptr);
  }
  co_return entries;
}

// The chat holds the kinds that it loads; what else an answer returns, such as the note of a present sent for the
// timeline, has no row here.
std::vector<UserTimelineInfo> ChatPages::Add(std::vector<UserTimelineInfo> entries) {
  std::erase_if(entries,
                [](const UserTimelineInfo& entry) { return !Contains(kTargetTimelineTypeList, entry.timelineType); });
  // Merge sorts the whole list again, so an older page may be added after newer lines. The caller
  // gets just the lines that passed the filter; an empty result means the list gained nothing.
  ChatTimeline::Merge(_userTimelineList, entries);
  return entries;
}

void ChatPages::MarkAllRead() {
  for (const UserTimelineInfo& entry : _userTimelineList) {
    // Taking the maximum means this call can move the read time forward but never back.
    _lastReadTimeLineDateTime = std::max(_lastReadTimeLineDateTime, entry.createAt);
  }
}

}  // namespace velmora
