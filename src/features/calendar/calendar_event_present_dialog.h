// Chooses a present for a calendar entry. Yes once one is given.
#pragma once

#include <vector>

#include "master/tables/shop.h"
#include "records/user/couple_life.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct CalendarEventPresentDialogRequest : GenericDialogParamBase {
  UserCalendarEventInfo userCalendarEvent;
  std::vector<ShopItemPurchaseHistoryMI> shopItemPurchaseHistoryList;
};

using CalendarEventPresentDialogResponse = CommonDialogResponse;

namespace CalendarEventPresentDialogFactory {
Observable<CalendarEventPresentDialogResponse> Create(CalendarEventPresentDialogRequest request);
}

}  // namespace velmora
