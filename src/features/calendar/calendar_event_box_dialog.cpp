// The calendar as seen from the garden on screen: the private events and those shared with this garden's partner,
// one of them fixed at the top, and the ways to add an event or one of the pair's special days.

#include "features/calendar/calendar_event_box_dialog.h"

#include "base/string_util.h"
#include "features/account/age_verification_util.h"
#include "features/calendar/calendar_event_box_scroll_item.h"
#include "features/calendar/calendar_event_detail_dialog.h"
#include "features/calendar/calendar_event_display.h"
#include "features/calendar/calendar_event_register_dialog.h"
#include "features/calendar/calendar_event_select_special_event_dialog.h"
#include "rules/heartplot.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "services/util/calendar_event_util.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

namespace Display = CalendarEventDisplay;

// The spot pop-ups shown over the box are the ones tagged with this name.
constexpr auto kTag = "CalendarEventBoxDialog";

// Gives 0 when the garden on screen isn't among the player's gardens, so callers can treat a
// result below 1 as having no partner.
int64_t CurrentPartnerId() {
  const UserGardenInfo* garden =
      GardenUtil::FindGarden(ApplicationContext::UserData(), ApplicationContext::currentUserGardenId());
  return garden ? garden->shareUserId : 0;
}

// The list, the fixed panel and the special button are filled by separate refreshes. RefreshList
// stores the listed events in _events and RefreshFixedPanel picks from them, so the list has to be
// refreshed first. Handlers that change events repeat the two in that order.
class CalendarEventBoxDialogUIScript
    : public GenericDialogBase<CalendarEventBoxDialogRequest, CalendarEventBoxDialogResponse> {
 public:
  static constexpr auto kTemplate = "calendar_event_box_dialog";

  void Init() override {
    // Kept from the request because rows and the fixed panel are filled again long after Init, and
    // each filling decides anew about the mosaic.
    _isShareUserAgeVerified = param().isShareUserAgeVerified;
    OnTap(_registerSpecialCalendarEventButton, [this] { return RegisterSpecialEvent(); });
    OnTap(_registerCalendarEventButton, [this] { return RegisterEvent(); });
    CloseOnTap(_closeButton);
    RefreshList();
    RefreshSpecialButton();
    RefreshFixedPanel();
    SpotPopupController::DisplaySpotPopupObservable(kTag).Subscribe();
  }

 private:
  // Uses the given events if there are some to use, and otherwise those in the user data.
  void RefreshList(std::optional<std::vector<UserCalendarEventInfo>> given = std::nullopt) {
    const std::vector<UserCalendarEventInfo> events =
        given ? *given : ApplicationContext::UserData().userCalendarEventList;
    // Badges are pruned against the full list, before it is narrowed to the events listed for this
    // garden. With the narrowed list, events left out of this view would count as missing.
    Display::PruneBadges(events);
    _events = Display::ListedEvents(events, CurrentPartnerId());
    _list.Show(_events,
               [this](CalendarEventBoxScrollItem& cell, const UserCalendarEventInfo& event) { FillRow(cell, event); });
  }

  void RefreshSpecialButton() {
    // The panel lies over the button while the garden on screen is the one that userGardenId
    // names. RegisterSpecialEvent makes its own check for a partner and doesn't rely on this
    // panel.
    _registerSpecialCalendarEventButtonGrayoutPanel.SetActive(ApplicationContext::userGardenId() ==
                                                              ApplicationContext::currentUserGardenId());
  }

  void RefreshFixedPanel() {
    const std::optional<UserCalendarEventInfo> fixed = Display::FixedTopEvent(_events);
    if (!fixed) return;
    _fixedPanel.SetActive(true);
    _noFixedPanel.SetActive(false);
    _fixedCalendarEventDateText.SetText(
        StringUtil::GetDateTextUpToDaysWithDayOfWeek(CalendarEventUtil::LocalDay(fixed->nextEventDate)));
    const int countdown = Display::Countdown(*fixed);
    _fixedCalendraEventCountdownText.SetText(Display::CountdownFigure(countdown));
    // The word for days is hidden on the day itself, when the figure isn't a number of days to go
    // or gone.
    _fixedCalendarEventDaysText.SetActive(!Display::IsTheDay(countdown));
    _fixedCalendarEventTitleMosaic.SetActive(AgeVerificationUtil::IsShowMosaic(*fixed, _isShareUserAgeVerified));
    // The title arrives later, once its text is known. Storing the new subscription replaces the
    // former one, so a late title of an earlier fixed event can't overwrite this one. The callback
    // holds the label itself, not the dialog.
    _fixedTitle = Display::CountdownTitleLine(*fixed).Subscribe(
        [title = _fixedCalendarEventTitleText](const std::string& text) { title.SetText(text); });
  }

  void FillRow(CalendarEventBoxScrollItem& cell, const UserCalendarEventInfo& event) {
    // Worked out once for the row, so that the figure and both flags come from the same count.
    const int countdown = Display::Countdown(event);
    cell.SetIconImage(Display::EventGardenId(ApplicationContext::UserData(), event));
    cell.SetTitleText(Display::CountdownTitleLine(event));
    cell.SetCountdownText(Display::CountdownFigure(countdown), Display::IsPast(countdown),
                          Display::IsTheDay(countdown));
    cell.ShowBadge(Display::ShowsPresentBadge(event));
    cell.ShowMosaic(AgeVerificationUtil::IsShowMosaic(event, _isShareUserAgeVerified));
    // The action keeps its own copy of the event, because the reference is good for this call
    // while a tap can come much later.
    cell.SetOnClickAction([this, event] { return OpenDetail(event); });
  }

  // Taken by value: the coroutine waits for a fetch and a dialog, and a refresh in the meantime
  // replaces the events in _events.
  Observable<Unit> OpenDetail(UserCalendarEventInfo event) {
    CalendarEventDetailDialogRequest request{.userCalendarEvent = event, .isStackable = false};
    // A private event has no partner to look up, so its request keeps the empty name and the
    // unverified state. The same defaults stay if the fetch brings no user detail.
    if (event.shareUserId >= 1) {
      // Held until the end of this block, so the loading view is released before the detail dialog
      // is awaited.
      const Hold loading = UIManager::ShowLoadingView();
      const auto partner =
          co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, event.shareUserId);
      if (partner && partner->userDetail) {
        request.shareUserName = partner->userDetail->name;
        request.isShareUserAgeVerified = partner->userDetail->certImageStatusType == CertImageStatusType::DoneOK;
      }
    }
    const CalendarEventDetailDialogResponse answer = co_await CalendarEventDetailDialogFactory::Create(request);
    // A dialog closed without a change leaves the rows and the fixed panel as they are.
    if (!answer.isUpdated) co_return {};
    RefreshList();
    RefreshFixedPanel();
    co_return {};
  }

  Observable<Unit> RegisterSpecialEvent() {
    // Looked up at the tap and not at Init, so a partner who has gone since the box was opened is
    // noticed. After the message the special button is refreshed as well, since its state depends
    // on the garden too.
    if (CurrentPartnerId() < 1) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(
          Text("[CONFIRM]"), Text("[CALENDAR_EVENT_REGISTER_SPECIAL_EVENT_FAILURE_REASON]"));
      RefreshList();
      RefreshFixedPanel();
      RefreshSpecialButton();
      co_return {};
    }
    const auto answer = co_await CalendarEventSelectSpecialEventDialogFactory::Create({});
    if (!answer.isRegister) co_return {};
    // Events that come with the answer are shown directly. An empty list is turned into nullopt,
    // so that RefreshList reads the user data; passed on as it is, it would clear the box.
    RefreshList(answer.userCalendarEventList.empty() ? std::nullopt : std::optional(answer.userCalendarEventList));
    RefreshFixedPanel();
    co_return {};
  }

  Observable<Unit> RegisterEvent() {
    const auto answer = co_await CalendarEventRegisterDialogFactory::Create({});
    if (answer.result == CalendarEventRegisterDialogResultType::None) co_return {};
    RefreshList();
    RefreshFixedPanel();
    co_return {};
  }

  bool _isShareUserAgeVerified = false;
  // The events as last listed for the garden on screen. RefreshList writes them and
  // RefreshFixedPanel reads them.
  std::vector<UserCalendarEventInfo> _events;
  // Held as a member so that the title can still arrive after RefreshFixedPanel has returned.
  Subscription _fixedTitle;

  Widget _fixedPanel{this, "fixedPanel"};
  Widget _noFixedPanel{this, "noFixedPanel"};
  Label _fixedCalendarEventTitleText{this, "fixedCalendarEventTitleText"};
  Label _fixedCalendarEventDateText{this, "fixedCalendarEventDateText"};
  Label _fixedCalendraEventCountdownText{this, "fixedCalendraEventCountdownText"};
  Widget _fixedCalendarEventDaysText{this, "fixedCalendarEventDaysText"};
  Widget _fixedCalendarEventTitleMosaic{this, "fixedCalendarEventTitleMosaic"};
  RecyclingList<CalendarEventBoxScrollItem> _list{this, "list"};
  Button _registerSpecialCalendarEventButton{this, "registerSpecialCalendarEventButton"};
  Widget _registerSpecialCalendarEventButtonGrayoutPanel{this, "registerSpecialCalendarEventButtonGrayoutPanel"};
  Button _registerCalendarEventButton{this, "registerCalendarEventButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<CalendarEventBoxDialogResponse> CalendarEventBoxDialogFactory::Create(
    CalendarEventBoxDialogRequest request) {
  return ShowDialog<CalendarEventBoxDialogUIScript>(std::move(request));
}

}  // namespace velmora
