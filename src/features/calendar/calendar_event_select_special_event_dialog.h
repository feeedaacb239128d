// Chooses special days to add to the calendar.
#pragma once

#include <vector>

#include "records/user/couple_life.h"
#include "ui/framework/view_params.h"

namespace velmora {

// Carries nothing of its own: the dialog takes garden and partner from the application context.
struct CalendarEventSelectSpecialEventDialogRequest : GenericDialogParamBase {};

struct CalendarEventSelectSpecialEventDialogResponse {
  bool isRegister = false;
  // The whole calendar list after the last registration that went through, and empty if there was
  // none.
  std::vector<UserCalendarEventInfo> userCalendarEventList;
};

namespace CalendarEventSelectSpecialEventDialogFactory {
Observable<CalendarEventSelectSpecialEventDialogResponse> Create(CalendarEventSelectSpecialEventDialogRequest request);
}

}  // namespace velmora
