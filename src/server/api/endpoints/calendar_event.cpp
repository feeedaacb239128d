#include "server/api/endpoints/calendar_event.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kCalendarEventPostErrors[] = {
    {"ShareUserGarden not found.", "[CALENDAR_EVENT_GARDEN_DELETED]"},
};

constexpr ApiErrorEntry kCalendarEventEditErrors[] = {
    {"userCalendarEvent has been deleted.", "[CALENDAR_EVENT_DELETED]"},
};

constexpr ApiErrorEntry kSpecialEventErrors[] = {
    {"UserCalendarEvent already registered.", "[CALENDAR_EVENT_ALREADY_REGISTERED]"},
    {"ShareUserGarden not found.", "[CALENDAR_EVENT_GARDEN_DELETED]"},
    {"userGarden is not heartPlot.", "[CALENDAR_EVENT_GARDEN_DELETED]"},
    {"userGarden is not couple.", "[CALENDAR_EVENT_NOT_COUPLE]"},
};

}  // namespace

Observable<CalendarEventPostApiResponse> CalendarEventPost(const CalendarEventRegisterData& entry, int64_t shareUserId,
                                                           ApiErrorAction onErrorAction) {
  CalendarEventPostApiRequest request;
  request.shareUserId = shareUserId;
  request.title = entry.title;
  request.description = entry.description;
  request.isFixedTop = entry.isFixedTop;
  request.eventDate = entry.date;
  request.repeatIntervalType = entry.repeatIntervalType;
  request.repeatIntervalValue = entry.repeatIntervalValue;
  request.notificationIntervalType = entry.alertIntervalType;
  request.notificationIntervalValue = entry.alertIntervalValue;
  return Send(request, {.errorHandler = ErrorMap(kCalendarEventPostErrors, std::move(onErrorAction))});
}

Observable<CalendarEventDeleteApiResponse> CalendarEventDelete(int64_t userCalendarEventId,
                                                               ApiErrorAction onErrorAction) {
  CalendarEventDeleteApiRequest request;
  request.userCalendarEventId = userCalendarEventId;
  return Send(request, {.errorHandler = ErrorMap(kCalendarEventEditErrors, std::move(onErrorAction))});
}

Observable<CalendarEventRecalculateDateApiResponse> CalendarEventRecalculateDate() {
  return Send(CalendarEventRecalculateDateApiRequest{});
}

Observable<CalendarEventRegisterSpecialEventApiResponse> CalendarEventRegisterSpecialEvent(
    int64_t calendarEventId, int64_t shareUserId, DateTime eventDate, ApiErrorAction onErrorAction) {
  CalendarEventRegisterSpecialEventApiRequest request;
  request.calendarEventId = calendarEventId;
  request.shareUserId = shareUserId;
  request.eventDate = eventDate;
  return Send(request, {.errorHandler = ErrorMap(kSpecialEventErrors, std::move(onErrorAction))});
}

Observable<CalendarEventUpdateApiResponse> CalendarEventUpdate(const UserCalendarEventInfo& userCalendarEvent,
                                                               ApiErrorAction onErrorAction) {
  CalendarEventUpdateApiRequest request;
  request.userCalendarEvent = userCalendarEvent;
  return Send(request, {.errorHandler = ErrorMap(kCalendarEventEditErrors, std::move(onErrorAction))});
}

}  // namespace velmora::APIConnection
