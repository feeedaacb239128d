// The pair's special days, one button each: a day already in the calendar of this garden is stamped, and the others
// are registered with the day the user picks.

#include "features/calendar/calendar_event_select_special_event_dialog.h"

#include "base/string_util.h"
#include "master/master_record.h"
#include "master/tables/couple.h"
#include "prefs/badge.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "server/api/endpoints/calendar_event.h"
#include "server/context/application_context.h"
#include "services/util/calendar_event_util.h"
#include "services/util/text_util.h"
#include "ui/cells/scroll_items.h"
#include "ui/dialogs/common_date_picker_dialog.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/overlays.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

// Looks the garden up anew at each call, so no pointer is kept across a wait. It is null when the
// user data holds no garden with the current id, and both callers test for that.
const UserGardenInfo* CurrentGarden() {
  return GardenUtil::FindGarden(ApplicationContext::UserData(), ApplicationContext::currentUserGardenId());
}

// Gives 0 as the partner when there is no current garden.
int64_t CurrentPartnerId() {
  const UserGardenInfo* garden = CurrentGarden();
  return garden ? garden->shareUserId : 0;
}

// A newly registered day that is today, and has presents, asks for one at once.
void MarkPresentIfToday(const std::vector<UserCalendarEventInfo>& events, const CalendarEventMB& row) {
  // The list is searched by the id of the master row, while the badge below stores the entry's own
  // id.
  const auto found =
      std::ranges::find_if(events, [&](const UserCalendarEventInfo& event) { return event.calendarEventId == row.id; });
  if (found == events.end() || row.firstShopItemIdList.empty()) return;
  if (CalendarEventUtil::IsLocalToday(found->nextEventDate))
    LocalPrefsUtil::Badge::SendablePresentUserCalendarEventIdList.Add(found->id);
}

// One special day of the list. Its button carries the day's name, so the stamp lies over the icon instead.
class CalendarEventSpecialScrollItem : public ButtonWideScrollItem {
 public:
  static constexpr auto kTemplate = "calendar_event_special_scroll_item";
};

// Draws the list, and redraws it after each registration, so several days can be added before the
// dialog is closed. The answer is gathered in _isRegister and _events and handed over only in
// CloseDialog.
class CalendarEventSelectSpecialEventDialogUIScript
    : public GenericDialogBase<CalendarEventSelectSpecialEventDialogRequest,
                               CalendarEventSelectSpecialEventDialogResponse> {
 public:
  static constexpr auto kTemplate = "calendar_event_select_special_event_dialog";

  void Init() override {
    OnTapOnce(_closeButton, [this] { CloseDialog(); });
    Refresh();
  }

 private:
  // A list row prepared in advance: looking up the name has to be awaited, which filling a cell
  // cannot do.
  struct SpecialRow {
    const CalendarEventMB* row = nullptr;
    std::string title;  // With the partner's name in it.
  };

  void Refresh() { ShowRows().Subscribe().AddTo(bindings()); }

  Observable<Unit> ShowRows() {
    const int64_t partner = CurrentPartnerId();
    std::vector<SpecialRow> rows;
    for (const CalendarEventMB* row :
         GetMasterOf<CalendarEventMB>().FindAll([](const CalendarEventMB& row) { return row.isSpecial; })) {
      // The names are awaited one after another, and the list is shown only when the last title is
      // ready.
      rows.push_back({row, co_await TextUtil::ReplaceNameObservable(row->title, partner)});
    }
    _list.Show(rows, [this, partner](CalendarEventSpecialScrollItem& cell, const SpecialRow& row) {
      FillRow(cell, row, partner);
    });
    co_return {};
  }

  // Both ids have to match: row 7 registered with partner 20 stays unstamped while the current
  // partner is 30.
  static bool Exists(const CalendarEventMB& row, int64_t partner) {
    return std::ranges::any_of(ApplicationContext::UserData().userCalendarEventList,
                               [&](const UserCalendarEventInfo& event) {
                                 return event.shareUserId == partner && event.calendarEventId == row.id;
                               });
  }

  void FillRow(CalendarEventSpecialScrollItem& cell, const SpecialRow& row, int64_t partner) {
    const bool exists = Exists(*row.row, partner);
    cell.iconItem().SetIconImage("Icon/calendar");
    cell.ShowCompleteStamp(exists);
    cell.SetDescription(row.row->description);
    cell.SetButtonText(Text("[CALENDAR_EVENT_REGISTER_3]", row.title));
    // The row is copied into the action, title included, so the tap does not depend on the list's
    // own copy. The exists flag is that of the last drawing, which is why Register redraws the
    // list when it is done.
    cell.SetOnClickAction([this, row, exists] { return Register(row.row, row.title, exists); });
  }

  Observable<Unit> Register(const CalendarEventMB* row, std::string title, bool exists) {
    const int64_t partner = CurrentPartnerId();
    // A stamped day can still be tapped; the tap ends in this notice.
    if (exists) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"),
                                                              Text("[CALENDAR_EVENT_REGISTER_FAILURE_REASON_2]"));
      co_return {};
    }
    const UserGardenInfo* garden = CurrentGarden();
    // No garden counts as not being a couple, so such a day is refused then too.
    if (row->isCoupleOnly && !(garden && garden->isCouple)) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(
          Text("[CONFIRM]"), Text("[CALENDAR_EVENT_REGISTER_FAILURE_REASON_1]", title));
      co_return {};
    }
    const auto confirm = [title](DateTime localDate) -> Observable<bool> {
      return CommonDialogFactory::CreateConfirm(Text("[CALENDAR_EVENT_REGISTER_SPECIAL_EVENT_CONFIRM]", title,
                                                     StringUtil::GetDateTextUpToDays(localDate)))
          .Select([](const CommonDialogResponse& answer) { return answer.IsYes(); });
    };
    const auto picked = co_await CommonDatePickerDialogFactory::Create(
        {.initialDate = CalendarEventUtil::ConvertToLocalDate(QenEnv::Now()).Date(),
         .title = Text("[CALENDAR_EVENT_DATE_SETTING_2]"),
         .okButtonText = Text("[DO_SETTING]"),
         .confirmFunc = confirm});
    if (!picked.IsYes()) co_return {};
    // Taken only after the dialogs, which need taps themselves, and kept to the end of the
    // coroutine, so that it spans both requests.
    const Hold blocker = UIManager::ShowTapBlocker();
    co_await APIConnection::CalendarEventRegisterSpecialEvent(row->id, partner, picked.date,
                                                              [this, row] { OnRegisterError(row); });
    // Asked for before MarkPresentIfToday, which reads nextEventDate from the list this answer may
    // bring.
    const auto answer = co_await APIConnection::CalendarEventRecalculateDate();
    _isRegister = true;
    _events = ApplicationContext::UserData().userCalendarEventList;
    // An answer without the list leaves the one from the application context in place.
    if (answer.userData && answer.userData->userCalendarEventList.IsPresent()) {
      _events = answer.userData->userCalendarEventList;
    }
    Refresh();
    MarkPresentIfToday(_events, *row);
    co_return {};
  }

  // Works from the application context, as no recalculated list exists on this path. It sets
  // _isRegister as well, so the opener is told of a change, and closes the dialog at once.
  void OnRegisterError(const CalendarEventMB* row) {
    MarkPresentIfToday(ApplicationContext::UserData().userCalendarEventList, *row);
    _isRegister = true;
    CloseDialog();
  }

  void CloseDialog() { CloseAndAnswer({.isRegister = _isRegister, .userCalendarEventList = _events}); }

  bool _isRegister = false;
  // Stays empty until a registration has gone through, then holds the whole calendar list and not
  // just the new day.
  std::vector<UserCalendarEventInfo> _events;

  RecyclingList<CalendarEventSpecialScrollItem> _list{this, "list"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<CalendarEventSelectSpecialEventDialogResponse> CalendarEventSelectSpecialEventDialogFactory::Create(
    CalendarEventSelectSpecialEventDialogRequest request) {
  return ShowDialog<CalendarEventSelectSpecialEventDialogUIScript>(std::move(request));
}

}  // namespace velmora
