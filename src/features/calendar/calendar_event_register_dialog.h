// The form that adds, changes or deletes a calendar entry.
#pragma once

#include "records/user/couple_life.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class CalendarEventRegisterDialogResultType { None, Register, Update, Delete };

// Left at its defaults it stands for no existing entry: edit mode off and id 0.
struct CalendarEventRegisterDialogRequest : GenericDialogParamBase {
  bool isEditMode = false;
  int64_t calendarEventId = 0;
  UserCalendarEventInfo userCalendarEvent;
};

struct CalendarEventRegisterDialogResponse {
  // The braces make an answer that nobody filled in read None, the first enumerator, rather than a
  // change.
  CalendarEventRegisterDialogResultType result{};
};

namespace CalendarEventRegisterDialogFactory {
Observable<CalendarEventRegisterDialogResponse> Create(CalendarEventRegisterDialogRequest request);
}

}  // namespace velmora
