// The couple calendar.
#pragma once

#include <string>

#include "master/enums/pair.h"
#include "records/api_base.h"

namespace velmora {

struct CalendarEventPostApiResponse : VelmoraApiResponse {
  UserCalendarEventInfo userCalendarEvent;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userCalendarEvent)
};

struct CalendarEventPostApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "calendarEvent/post";
  using Response = CalendarEventPostApiResponse;

  int64_t shareUserId = 0;
  std::string title;
  std::string description;
  bool isFixedTop = false;
  DateTime eventDate;
  IntervalType repeatIntervalType{};
  int32_t repeatIntervalValue = 0;
  IntervalType notificationIntervalType{};
  int32_t notificationIntervalValue = 0;
  int32_t dateSwitchReferenceMinute = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shareUserId, title, description, isFixedTop, eventDate, repeatIntervalType,
                       repeatIntervalValue, notificationIntervalType, notificationIntervalValue,
                       dateSwitchReferenceMinute)
};

struct CalendarEventUpdateApiResponse : VelmoraApiResponse {};

struct CalendarEventUpdateApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "calendarEvent/update";
  using Response = CalendarEventUpdateApiResponse;

  UserCalendarEventInfo userCalendarEvent;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userCalendarEvent)
};

struct CalendarEventDeleteApiResponse : VelmoraApiResponse {};

struct CalendarEventDeleteApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "calendarEvent/delete";
  using Response = CalendarEventDeleteApiResponse;

  int64_t userCalendarEventId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userCalendarEventId)
};

struct CalendarEventRegisterSpecialEventApiResponse : VelmoraApiResponse {
  UserCalendarEventInfo userCalendarEvent;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userCalendarEvent)
};

struct CalendarEventRegisterSpecialEventApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "calendarEvent/registerSpecialEvent";
  using Response = CalendarEventRegisterSpecialEventApiResponse;

  int64_t calendarEventId = 0;
  int64_t shareUserId = 0;
  DateTime eventDate;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, calendarEventId, shareUserId, eventDate)
};

struct CalendarEventRecalculateDateApiResponse : VelmoraApiResponse {};

struct CalendarEventRecalculateDateApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "calendarEvent/recalculateDate";
  using Response = CalendarEventRecalculateDateApiResponse;
};

}  // namespace velmora
