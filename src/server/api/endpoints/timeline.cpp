/*
 * Builds the requests for reading, posting, marking and deleting timeline entries. The three
 * single posts fill in a type with either a text or a number, then share PostTo, which adds the
 * addressee and the mapping of refusals. The list post and the other calls go to Send directly,
 * without that mapping.
 */
#include "server/api/endpoints/timeline.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

// Both refusals share one text key, so they are not told apart by the text.
constexpr ApiErrorEntry kTimelinePostErrors[] = {
    {"Illegal userId", "[TIMELINE_POST_API_ERROR_REASON]"},
    {"UserGarden not found", "[TIMELINE_POST_API_ERROR_REASON]"},
};

// Takes the request by value so that callers can move theirs in. The addressee is written here,
// last, and replaces whatever the request held before.
Observable<TimelinePostApiResponse> PostTo(int64_t userId, int64_t userGardenId, TimelinePostApiRequest request,
                                           ApiErrorAction onErrorAction) {
  request.toUserId = userId;
  request.toUserGardenId = userGardenId;
  return Send(std::move(request), {.errorHandler = ErrorMap(kTimelinePostErrors, std::move(onErrorAction))});
}

}  // namespace

Observable<TimelineUseMessageReadCheckTicketApiResponse> TimelineUseMessageReadCheckTicket(int64_t targetUserGardenId) {
  TimelineUseMessageReadCheckTicketApiRequest request;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request);
}

Observable<TimelinePostApiResponse> TimelinePost(int64_t targetUserId, int64_t targetUserGardenId,
                                                 const std::string& message, ApiErrorAction onErrorAction) {
  TimelinePostApiRequest request;
  request.timelineType = TimelineType::Message;
  request.message = message;
  return PostTo(targetUserId, targetUserGardenId, std::move(request), std::move(onErrorAction));
}

Observable<TimelinePostApiResponse> TimelinePostFixedMessage(int64_t targetUserId, int64_t targetUserGardenId,
                                                             FixedMessageType type, ApiErrorAction onErrorAction) {
  TimelinePostApiRequest request;
  // A fixed message has the same type as a typed one; the difference is that timelineValue holds
  // the number of the enum value and message is not filled in.
  request.timelineType = TimelineType::Message;
  request.timelineValue = static_cast<int64_t>(type);
  return PostTo(targetUserId, targetUserGardenId, std::move(request), std::move(onErrorAction));
}

Observable<TimelinePostApiResponse> TimelinePostStamp(int64_t targetUserId, int64_t targetUserGardenId, int64_t stampId,
                                                      ApiErrorAction onErrorAction) {
  TimelinePostApiRequest request;
  request.timelineType = TimelineType::Stamp;
  // Here timelineValue is a stamp id, so its meaning depends on timelineType.
  request.timelineValue = stampId;
  return PostTo(targetUserId, targetUserGardenId, std::move(request), std::move(onErrorAction));
}

Observable<TimelinePostListApiResponse> TimelinePostList(const std::vector<TimelinePostSetMI>& timelinePostSetList) {
  TimelinePostListApiRequest request;
  request.timelinePostSetList = timelinePostSetList;
  return Send(request);
}

Observable<TimelineGetApiResponse> TimelineGet(int64_t targetUserGardenId, int64_t sinceUserTimelineId, int32_t count,
                                               const std::vector<TimelineType>& timelineTypeList) {
  TimelineGetApiRequest request;
  request.targetUserGardenId = targetUserGardenId;
  request.sinceUserTimelineId = sinceUserTimelineId;
  // A count of 0 or below leaves the field at the request's own default; 20 is sent as 20.
  if (count > 0) request.count = count;
  // An empty list leaves the field untouched as well, so no filter by type is set.
  if (!timelineTypeList.empty()) request.timelineTypeList = timelineTypeList;
  return Send(request);
}

Observable<TimelinePutApiResponse> TimelineSetReadFlag(int64_t shareUserId) {
  TimelinePutApiRequest request;
  request.shareUserId = shareUserId;
  return Send(request);
}

Observable<TimelineDeleteApiResponse> TimelineDelete(int64_t userTimelineId) {
  TimelineDeleteApiRequest request;
  request.userTimelineId = userTimelineId;
  return Send(request);
}

}  // namespace velmora::APIConnection
