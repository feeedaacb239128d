// The calls for the couple calendar.
#pragma once

#include <string>

#include "base/observable.h"
#include "records/endpoints/calendar_event.h"
#include "server/api/api_error.h"

namespace velmora {

// A new entry as the user has filled it in.
struct CalendarEventRegisterData {
  std::string title;
  DateTime date;
  int64_t userGardenId = 0;  // The garden whose partner shares the entry.
  bool isFixedTop = false;
  IntervalType alertIntervalType{};
  int32_t alertIntervalValue = 0;
  IntervalType repeatIntervalType{};
  int32_t repeatIntervalValue = 0;
  std::string description;
};

namespace APIConnection {

Observable<CalendarEventPostApiResponse> CalendarEventPost(const CalendarEventRegisterData& entry, int64_t shareUserId,
                                                           ApiErrorAction onErrorAction = {});
Observable<CalendarEventDeleteApiResponse> CalendarEventDelete(int64_t userCalendarEventId,
                                                               ApiErrorAction onErrorAction = {});
Observable<CalendarEventRecalculateDateApiResponse> CalendarEventRecalculateDate();
Observable<CalendarEventRegisterSpecialEventApiResponse> CalendarEventRegisterSpecialEvent(
    int64_t calendarEventId, int64_t shareUserId, DateTime eventDate, ApiErrorAction onErrorAction = {});
Observable<CalendarEventUpdateApiResponse> CalendarEventUpdate(const UserCalendarEventInfo& userCalendarEvent,
                                                               ApiErrorAction onErrorAction = {});

}  // namespace APIConnection

}  // namespace velmora
