// One entry of the calendar.
#pragma once

#include <string>

#include "records/user/couple_life.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct CalendarEventDetailDialogRequest : GenericDialogParamBase {
  UserCalendarEventInfo userCalendarEvent;
  bool isStackable = false;  // Shown as the notice of the entry's day.
  std::string shareUserName;
  bool isShareUserAgeVerified = false;
};

struct CalendarEventDetailDialogResponse {
  bool isUpdated = false;
};

namespace CalendarEventDetailDialogFactory {
Observable<CalendarEventDetailDialogResponse> Create(CalendarEventDetailDialogRequest request);
// The notice of a shared entry is dropped when that partner is gone.
Observable<CalendarEventDetailDialogResponse> Push(UserCalendarEventInfo userCalendarEvent);
bool IsStacked(int64_t userCalendarEventId);
}  // namespace CalendarEventDetailDialogFactory

}  // namespace velmora
