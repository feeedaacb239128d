// The calls for the timeline and chat of a pair.
#pragma once

#include <string>
#include <vector>

#include "base/observable.h"
#include "records/endpoints/timeline.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<TimelineUseMessageReadCheckTicketApiResponse> TimelineUseMessageReadCheckTicket(int64_t targetUserGardenId);
// `onErrorAction` is combined with the mapping for an illegal user id or a garden that was not
// found; when it is left out, the mapping is still set up.
Observable<TimelinePostApiResponse> TimelinePost(int64_t targetUserId, int64_t targetUserGardenId,
                                                 const std::string& message, ApiErrorAction onErrorAction = {});
// Sends the number of `type` instead of a text.
Observable<TimelinePostApiResponse> TimelinePostFixedMessage(int64_t targetUserId, int64_t targetUserGardenId,
                                                             FixedMessageType type, ApiErrorAction onErrorAction = {});
// The order is user, garden, stamp; all three are int64_t, so a mix-up still compiles.
Observable<TimelinePostApiResponse> TimelinePostStamp(int64_t targetUserId, int64_t targetUserGardenId, int64_t stampId,
                                                      ApiErrorAction onErrorAction = {});
// Sends several posts in one request. It takes no error action, and the mapping of the single
// posts does not apply.
Observable<TimelinePostListApiResponse> TimelinePostList(const std::vector<TimelinePostSetMI>& timelinePostSetList);

// Reads entries older than `sinceUserTimelineId`, or the newest for 0; without types, those of every type.
Observable<TimelineGetApiResponse> TimelineGet(int64_t targetUserGardenId, int64_t sinceUserTimelineId, int32_t count,
                                               const std::vector<TimelineType>& timelineTypeList = {});

// Sends only a user id, so the read flag cannot be aimed at a single entry, while TimelineDelete
// names exactly one.
Observable<TimelinePutApiResponse> TimelineSetReadFlag(int64_t shareUserId);
Observable<TimelineDeleteApiResponse> TimelineDelete(int64_t userTimelineId);

}  // namespace velmora::APIConnection
