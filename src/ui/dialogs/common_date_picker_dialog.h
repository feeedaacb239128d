// Picks a day from the page of a month.
#pragma once

#include <functional>

#include "base/date_time.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct CommonDatePickerDialogRequest : GenericDialogParamBase {
  // A local date.
  DateTime initialDate;
  std::string title;
  std::string okButtonText;
  // Is asked on OK, with the local date; false keeps the dialog open.
  std::function<Observable<bool>(DateTime localDate)> confirmFunc;
};

struct CommonDatePickerDialogResponse : CommonDialogResponse {
  // A server date.
  DateTime date;
};

namespace CommonDatePickerDialogFactory {
Observable<CommonDatePickerDialogResponse> Create(CommonDatePickerDialogRequest request);
}

}  // namespace velmora
