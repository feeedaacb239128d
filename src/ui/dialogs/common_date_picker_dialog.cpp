/*
 * Shows a month as a grid of days under a header, with buttons that turn pages. Two dates drive
 * it: _selectedDate is the answer OK gives, _firstDate decides which page is shown. Turning a page
 * moves only _firstDate, and tapping a day moves only _selectedDate. Both paths end in RefreshUI,
 * which redraws header and cells. Dates stay local until Confirm converts the accepted one.
 */
#include "ui/dialogs/common_date_picker_dialog.h"

#include "base/format.h"
#include "records/qen_env.h"
#include "services/util/calendar_event_util.h"
#include "ui/cells/common_date_picker_item.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

// Six weeks from a Sunday.
constexpr int kDayCount = 42;
constexpr int kMonthsInYear = 12;

DateTime FirstOfMonth(DateTime date) { return {date.Year(), date.Month(), 1}; }

// Without its time of day, so that it can equal the dates of the cells.
DateTime Today() { return CalendarEventUtil::ConvertToLocalDate(QenEnv::Now()).Date(); }

class CommonDatePickerDialogUIScript
    : public GenericDialogBase<CommonDatePickerDialogRequest, CommonDatePickerDialogResponse> {
 public:
  static constexpr auto kTemplate = "common_date_picker_dialog";

  void Init() override {
    _titleText.SetText(param().title);
    _okButton.SetText(param().okButtonText);
    // The cells are made once and refilled for each page.
    for (int index = 0; index < kDayCount; ++index) {
      _dayItemList.push_back(UIManager::CreateContent<CommonDatePickerItem>(_dayItemParent));
    }
    OnTap(_yearDecrementButton, [this] { TurnPages(-kMonthsInYear); });
    OnTap(_yearIncrementButton, [this] { TurnPages(kMonthsInYear); });
    OnTap(_monthDecrementButton, [this] { TurnPages(-1); });
    OnTap(_monthIncrementButton, [this] { TurnPages(1); });
    OnTap(_todayButton, [this] { GoTo(Today()); });
    OnTap(_okButton, [this] { return Confirm(_selectedDate); });
    CloseOnTap(_closeButton, {{CommonDialogResultType::No}});
    // Comes after the loop above, because RefreshUI fills only the cells that exist by then.
    GoTo(param().initialDate);
  }

 private:
  void TurnPages(int months) {
    // Every month has a first, so the result is again the first of a month: one month on from 1
    // December is 1 January of the next year.
    _firstDate = _firstDate.AddMonths(months);
    // The header shows the first of the new page, while _selectedDateText still shows the
    // selection.
    RefreshUI(_firstDate);
  }

  void GoTo(DateTime date) {
    _firstDate = FirstOfMonth(date);
    Select(date);
  }

  // The page does not turn, even for a day of the neighbouring month at the edge of the grid.
  void Select(DateTime date) {
    _selectedDate = date;
    RefreshUI(date);
  }

  void RefreshUI(DateTime headerDate) {
    _selectedDateText.SetText(_selectedDate.ToString("yyyy / M / d"));
    _yearText.SetText(ToString(headerDate.Year()));
    // The month and the day of the week are English in every language.
    _monthText.SetText(headerDate.ToString("MMM"));
    _dayText.SetText(ToString(headerDate.Day()));
    _dayOfWeekText.SetText(headerDate.ToString("dddd"));

    // Steps back to the Sunday on or before the first: if that is a Wednesday, three days. At
    // worst a month of 31 days starts on a Saturday and takes 6 + 31 = 37 cells, so the grid
    // always holds it.
    DateTime date = _firstDate.AddDays(-static_cast<int>(_firstDate.DayOfWeek()));
    for (const auto& item : _dayItemList) {
      item->SetText(ToString(date.Day()));
      // The selection may carry a time of day from the request, so only its date is compared.
      item->SetUI(date.Month() == _firstDate.Month(), date == Today(), date == _selectedDate.Date());
      // Captured by value, since the loop moves the date on.
      item->SetOnClickAction([this, date] { Select(date); });
      date = date.AddDays(1);
    }
  }

  // Works on its own copy of the date, so the day answered is the day that was asked about, even
  // if the selection changes during the wait.
  Observable<Unit> Confirm(DateTime date) {
    if (param().confirmFunc && !co_await param().confirmFunc(date)) co_return {};
    CloseAndAnswer({.date = CalendarEventUtil::ConvertToServerDate(date)});
    co_return {};
  }

  Label _titleText{this, "titleText"};
  Label _selectedDateText{this, "selectedDateText"};
  Label _yearText{this, "yearText"};
  Label _monthText{this, "monthText"};
  Label _dayText{this, "dayText"};
  Label _dayOfWeekText{this, "dayOfWeekText"};
  Widget _dayItemParent{this, "dayItemParent"};
  Button _yearDecrementButton{this, "yearDecrementButton"};
  Button _yearIncrementButton{this, "yearIncrementButton"};
  Button _monthDecrementButton{this, "monthDecrementButton"};
  Button _monthIncrementButton{this, "monthIncrementButton"};
  Button _todayButton{this, "todayButton"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
  std::vector<std::shared_ptr<CommonDatePickerItem>> _dayItemList;
  DateTime _selectedDate;
  // Of the month on display.
  DateTime _firstDate;
};

}  // namespace

Observable<CommonDatePickerDialogResponse> CommonDatePickerDialogFactory::Create(
    CommonDatePickerDialogRequest request) {
  return ShowDialog<CommonDatePickerDialogUIScript>(std::move(request));
}

}  // namespace velmora
