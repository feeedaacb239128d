// The entries of the couple calendar.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct CalendarEventBoxDialogRequest : GenericDialogParamBase {
  bool isShareUserAgeVerified = false;
};

struct CalendarEventBoxDialogResponse {};

namespace CalendarEventBoxDialogFactory {
Observable<CalendarEventBoxDialogResponse> Create(CalendarEventBoxDialogRequest request);
}

}  // namespace velmora
