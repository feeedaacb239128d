// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/calendar/calendar_event_box_dialog.h"
#include "features/calendar/calendar_event_present_dialog.h"
#include "features/calendar/calendar_event_register_dialog.h"
#include "features/calendar/calendar_event_select_special_event_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

// The request is left unnamed because nothing here reads it. What ViewNotBuiltYet returns has to
// convert to the Observable that the factory declares, so callers can already be written against
// the real signature.
Observable<CalendarEventBoxDialogResponse> CalendarEventBoxDialogFactory::Create(CalendarEventBoxDialogRequest) {
  return ViewNotBuiltYet("CalendarEventBoxDialogUIScript");
}

Observable<CalendarEventPresentDialogResponse> CalendarEventPresentDialogFactory::Create(
    CalendarEventPresentDialogRequest) {
  // The options name the CoinOrb property group for this dialog, while the box and register
  // dialogs pass none.
  return ViewNotBuiltYet("CalendarEventPresentDialogUIScript",
                         DialogOptions{.propertyGroupType = PropertyGroupType::CoinOrb});
}

// Edit mode and the entry's id make no difference here, as the request is not looked at.
Observable<CalendarEventRegisterDialogResponse> CalendarEventRegisterDialogFactory::Create(
    CalendarEventRegisterDialogRequest) {
  return ViewNotBuiltYet("CalendarEventRegisterDialogUIScript");
}

Observable<CalendarEventSelectSpecialEventDialogResponse> CalendarEventSelectSpecialEventDialogFactory::Create(
    CalendarEventSelectSpecialEventDialogRequest) {
  return ViewNotBuiltYet("CalendarEventSelectSpecialEventDialogUIScript");
}

}  // namespace velmora
