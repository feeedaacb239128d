// The timeline and chat of a pair.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "master/enums/pair.h"
#include "master/tables/couple.h"
#include "records/api_base.h"

namespace velmora {

// Reads a garden's timeline in pages, posts one entry or several, marks entries as read and
// deletes one by its id. Posting returns the created entries as UserTimelineInfo, the same type
// that reading returns, so both can feed the same list. Marking as read, using a read-check ticket
// and deleting return only the base response, so the caller updates its own copy.
struct TimelineGetApiResponse : VelmoraApiResponse {
  std::vector<UserTimelineInfo> userTimelineList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userTimelineList)
};

struct TimelineGetApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "timeline/get";
  using Response = TimelineGetApiResponse;

  int64_t targetUserGardenId = 0;
  // Paging goes backwards: if a page of three ends with ids 90, 89 and 88, sending 88 next brings
  // entries from 87 down.
  int64_t sinceUserTimelineId = 0;  // Only entries with a lower id; 0 for the newest.
  int32_t count = 0;
  // An absent list and an empty one are different: absent lifts the filter, while an empty list
  // names no type at all.
  std::optional<std::vector<TimelineType>> timelineTypeList;  // Absent for every type.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserGardenId, sinceUserTimelineId, count, timelineTypeList)
};

struct TimelinePostApiResponse : VelmoraApiResponse {
  UserTimelineInfo userTimeline;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userTimeline)
};

struct TimelinePostApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "timeline/post";
  using Response = TimelinePostApiResponse;

  TimelineType timelineType{};
  int64_t timelineValue = 0;
  int64_t toUserId = 0;
  int64_t toUserGardenId = 0;
  // Optional because an entry may consist of its type and timelineValue alone, without text.
  std::optional<std::string> message;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, timelineType, timelineValue, toUserId, toUserGardenId, message)
};

struct TimelinePostListApiResponse : VelmoraApiResponse {
  std::vector<UserTimelineInfo> userTimelineList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userTimelineList)
};

struct TimelinePostListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "timeline/postList";
  using Response = TimelinePostListApiResponse;

  // Carries several posts in one request; the reply's list holds the resulting entries.
  std::vector<TimelinePostSetMI> timelinePostSetList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, timelinePostSetList)
};

struct TimelinePutApiResponse : VelmoraApiResponse {};

// Marks the partner's entries as read.
struct TimelinePutApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "timeline/put";
  using Response = TimelinePutApiResponse;

  // Names the partner by user id, where reading and the read-check ticket use a garden id.
  int64_t shareUserId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shareUserId)
};

struct TimelineUseMessageReadCheckTicketApiResponse : VelmoraApiResponse {};

struct TimelineUseMessageReadCheckTicketApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "timeline/useMessageReadCheckTicket";
  using Response = TimelineUseMessageReadCheckTicketApiResponse;

  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserGardenId)
};

struct TimelineDeleteApiResponse : VelmoraApiResponse {};

struct TimelineDeleteApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "timeline/delete";
  using Response = TimelineDeleteApiResponse;

  int64_t userTimelineId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userTimelineId)
};

}  // namespace velmora
