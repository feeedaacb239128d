// The form that writes a new calendar event, or changes or deletes one: title, day, sharing, the place at the top of
// the box, an alert before the day and the repeat. The days that the master data defines keep most of it fixed.

#include "features/calendar/calendar_event_register_dialog.h"

#include "base/string_util.h"
#include "base/strings.h"
#include "features/calendar/calendar_event_form.h"
#include "master/constants/chat.h"
#include "master/master_record.h"
#include "master/tables/couple.h"
#include "rules/heartplot.h"
#include "server/api/endpoints/calendar_event.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "services/core/notifications/push_notification_manager.h"
#include "services/core/other_users.h"
#include "services/util/calendar_event_util.h"
#include "services/util/text_util.h"
#include "ui/cells/icon_item.h"
#include "ui/dialogs/common_date_picker_dialog.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/widgets/text_input.h"

namespace velmora {
namespace {

using namespace CalendarEventForm;
using Result = CalendarEventRegisterDialogResultType;

constexpr float kActiveAlpha = 1.0F;
constexpr float kInactiveAlpha = 0.4F;

// What a failed request leaves of the calendar: the server's list, fetched again.
Observable<Unit> ReloadEvents() {
  const auto answer = co_await APIConnection::GetUserCalendarEventList(0);
  // The local list is replaced only when the answer carries one; otherwise the old list stays.
  if (answer.targetUserData.userCalendarEventList.IsPresent())
    ApplicationContext::UserData().userCalendarEventList = answer.targetUserData.userCalendarEventList;
  co_return {};
}

Observable<CommonDialogResponse> Explain(const char* key) {
  return CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"), Text(key));
}

// Init decides between a new and an existing event and finds the master row, then FillForm sets up
// each section. The input handlers write into plain fields, Values gathers those fields into one
// record, and Commit sends it as an update or a new event. The answer tells the opener which of
// these happened, or None when the form was closed or a request failed.
class CalendarEventRegisterDialogUIScript
    : public GenericDialogBase<CalendarEventRegisterDialogRequest, CalendarEventRegisterDialogResponse> {
 public:
  static constexpr auto kTemplate = "calendar_event_register_dialog";

  void Init() override {
    const bool isEdit = param().isEditMode;
    _titleText.SetText(Text(isEdit ? "[CALENDAR_EVENT_EDIT]" : "[CALENDAR_EVENT_REGISTER_2]"));
    _okButton.SetText(Text(isEdit ? "[COMPLETE]" : "[REGISTER]"));
    // Filled only in edit mode. The sections below test this, not the request, to tell an existing
    // event from a new one.
    _existing = isEdit ? std::optional(param().userCalendarEvent) : std::nullopt;
    _row = GetMasterOf<CalendarEventMB>().Get(param().calendarEventId);
    // An edited event can come without a master id in the request. Its own id is tried then, so
    // that an event made from a master day still gets its locks.
    if (_existing && !_row) _row = GetMasterOf<CalendarEventMB>().Get(_existing->calendarEventId);
    CloseOnTap(_closeButton, {.result = Result::None});
    OnTap(_okButton, [this] { return Commit(); });
    // Comes last, because the sections read _existing and _row.
    FillForm();
  }

 private:
  // A true answer is also what allows the sections to read through _row.
  bool IsMasterEvent() const { return _row != nullptr; }

  void SetSectionLocked(const Widget& section, const Button& blocker, bool isLocked, const char* reason) {
    section.Set("opacity", isLocked ? kInactiveAlpha : kActiveAlpha);
    blocker.SetActive(isLocked);
    // The lambda keeps the bare pointer until a tap, so `reason` must outlive the form. The
    // callers pass string literals, which do.
    if (isLocked) OnTap(blocker, [reason] { return Explain(reason); });
  }

  void FillForm() {
    const bool isMaster = IsMasterEvent();
    FillTitle(isMaster);
    FillDate(isMaster);
    FillShare(isMaster);
    FillFixedTop(isMaster);
    // Takes no isMaster: the alert stays the player's own choice even on a master day.
    FillAlert();
    FillRepeat(isMaster);
    FillDescription();
    // Deleting is offered only for an event with no master day behind it, neither named in the
    // request nor found for the event.
    const bool isShowDelete = param().isEditMode && param().calendarEventId < 1 && !isMaster;
    _deleteButtonBase.SetActive(isShowDelete);
    if (isShowDelete) OnTap(_deleteButton, [this] { return Delete(); });
  }

  void FillTitle(bool isMaster) {
    SetSectionLocked(_titleCanvasGroup, _titleTapBlockerButton, isMaster, "[CALENDAR_EVENT_TITLE_FAILURE_REASON]");
    _titleInputField.SetInteractable(!isMaster);
    if (_existing) {
      // The stored title is kept as it is, before months and names are filled in. The field shows
      // the filled-in text, and the two must not be mixed up: saving the shown text would freeze
      // today's months and names into the event.
      _title = _existing->title;
      const std::string shown = CalendarEventUtil::ConvertElapsedDurationText(*_existing, true);
      _titleShown =
          TextUtil::ReplaceNameObservable(shown, _existing->shareUserId).Subscribe([this](const std::string& text) {
            // Marks the change as the form's own, so that the OnChange handler below leaves _title
            // alone. Once the player types, the whole text of the field becomes the title.
            _isShowingTitle = true;
            _titleInputField.SetText(text);
            _isShowingTitle = false;
          });
    }
    _titleInputField.OnChange()
        .Subscribe([this](const std::string& text) {
          if (!_isShowingTitle) _title = text;
        })
        .AddTo(bindings());
  }

  void FillDate(bool isMaster) {
    SetSectionLocked(_dateCanvasGroup, _dateTapBlockerButton, isMaster, "[CALENDAR_EVENT_DATE_FAILURE_REASON]");
    _dateTextImage.Set("readOnly", isMaster);
    // Held as the player's own day; the server is told its date when the form is sent.
    _date = CalendarEventUtil::LocalDay(_existing ? _existing->eventDate : QenEnv::Now());
    _dateText.SetText(StringUtil::GetDateTextUpToDays(_date));
    // A master day gets no tap handler here, so the picker cannot open even apart from the
    // blocker.
    if (!isMaster) OnTap(_dateButton, [this] { return PickDate(); });
  }

  Observable<Unit> PickDate() {
    const auto answer = co_await CommonDatePickerDialogFactory::Create(
        {.initialDate = _date, .title = Text("[CALENDAR_EVENT_DATE_SETTING_2]"), .okButtonText = Text("[DO_SETTING]")});
    if (!answer.IsYes()) co_return {};
    // Brought to the same form as in FillDate, because StoredAlert counts the alert's minutes back
    // from this value.
    _date = CalendarEventUtil::LocalDay(answer.date);
    _dateText.SetText(StringUtil::GetDateTextUpToDays(_date));
    co_return {};
  }

  void FillShare(bool isMaster) {
    const UserDataInfo& data = ApplicationContext::UserData();
    const UserGardenInfo* own = GardenUtil::FindOwnGarden(data);
    const int64_t ownId = own ? own->id : 0;
    _shareSettingYoursIconItem->SetHeartIconImage(ownId, false);

    const UserGardenInfo* current = GardenUtil::FindGarden(data, ApplicationContext::currentUserGardenId());
    const bool isSharedExisting = _existing && _existing->shareUserId >= 1;
    const UserGardenInfo* existingGarden =
        isSharedExisting ? GardenUtil::FindGardenSharedWith(data, _existing->shareUserId) : nullptr;
    // A shared event uses the garden with its partner, or the garden on screen when that one is
    // not found. Other events, new ones included, use the garden on screen.
    const UserGardenInfo* shareGarden = isSharedExisting ? (existingGarden ? existingGarden : current) : current;
    const bool isInPartnersGarden = current && current->shareUserId >= 1;
    // For a master day the row alone decides whether sharing is offered. Otherwise it takes a
    // partner in the garden on screen or a garden found for the event's partner.
    const bool isShowShare = isMaster ? _row->isShare : (isInPartnersGarden || existingGarden != nullptr);
    _shareSettingShareUserToggle.SetActive(isShowShare && shareGarden);
    _shareGardenId = shareGarden ? shareGarden->id : 0;
    if (isShowShare && shareGarden) {
      _shareSettingShareUserIconItem->SetHeartIconImage(shareGarden->id, false);
      // The name follows the event's own partner, even when shareGarden had to fall back to the
      // garden on screen.
      const int64_t partner = isSharedExisting ? _existing->shareUserId : shareGarden->shareUserId;
      FetchPartnerName(partner);
    }
    // Value 1 means the shared garden and the other tab the player's own. The handler is in place
    // before a toggle is turned on below, so that the starting choice can reach _userGardenId too.
    OnTab(std::vector<Toggle>{_shareSettingYoursToggle, _shareSettingShareUserToggle},
          [this, ownId](int value) { _userGardenId = value == 1 ? _shareGardenId : ownId; });
    // A new event that is not a master day starts as private, even in a partner's garden, where
    // the shared toggle is merely offered.
    const bool isShared = (isMaster && _row->isShare) || isSharedExisting;
    (isShared && isShowShare && shareGarden ? _shareSettingShareUserToggle : _shareSettingYoursToggle).SetOn(true);
    // Sharing is locked for any existing event, whether or not it is a master day, and stays open
    // for a new one.
    SetSectionLocked(_shareSettingCanvasGroup, _shareSettingTapBlockerButton, _existing.has_value(),
                     "[CALENDAR_EVENT_SHARE_SETTING_FAILURE_REASON]");
  }

  void FetchPartnerName(int64_t partner) {
    ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partner)
        .Subscribe([text = _shareSettingCurrentShareUserText](const std::optional<UserDataInfo>& data) {
          // Without user details the line is still written, with an empty name.
          const std::string name = data && data->userDetail ? data->userDetail->name : std::string();
          text.SetText(Text("[CALENDAR_EVENT_SHARE_SETTING_CURRENT_SHARE_USER]", name));
        })
        .AddTo(bindings());
  }

  void FillFixedTop(bool isMaster) {
    const std::vector<Toggle> toggles = All<Toggle>(this, "fixedTopToggle");
    OnTab(toggles, [this](int value) { _isFixedTop = value != 0; });
    // On a master day the row's setting is shown, even if the stored event differs. A new event
    // starts as not fixed.
    const bool value = isMaster ? _row->isFixedTop : _existing ? _existing->isFixedTop : false;
    for (const Toggle& toggle : toggles) {
      if (toggle.Value() == (value ? 1 : 0)) toggle.SetOn(true);
    }
    // Two texts, because a master day can be locked either at the top or away from it. For other
    // events the section is not locked and the reason goes unused.
    const char* reason = isMaster && _row->isFixedTop ? "[CALENDAR_EVENT_FIX_TOP_FAILURE_REASON]"
                                                      : "[CALENDAR_EVENT_FIX_TOP_FAILURE_REASON_2]";
    SetSectionLocked(_fixedTopCanvasGroup, _fixedTopTapBlockerButton, isMaster, reason);
  }

  void FillAlert() {
    _alertSettingSlider.SetRange(0, kSliderLastStep);
    // Subscribed before the first SetValue, so that the hour, the minute and the label follow the
    // starting position too.
    _alertSettingSlider.OnValue()
        .Subscribe([this](float value) {
          // Step 38 is 1140 minutes, shown as 19:00; the last step, 47, is 1410 minutes, shown as
          // 23:30.
          const int minutes = static_cast<int>(value) * kSliderMinutesPerStep;
          _alertHour = minutes / 60;
          _alertMinute = minutes % 60;
          _alertSettingText.SetText(Format("{0:D2}:{1:D2}", _alertHour, _alertMinute));
        })
        .AddTo(bindings());
    _alertSettingSlider.SetValue(kDefaultSliderStep);

    const std::vector<Toggle> toggles = All<Toggle>(this, "alertSettingToggle");
    OnTab(toggles, [this](int value) {
      const auto option = static_cast<AlertSettingType>(value);
      // Picking an option replaces whatever was held, including a stored alert that fits no
      // option. The time is not part of it and stays with the slider.
      _alert = HeldAlert(option);
      _alertSettingSliderPanel.SetActive(option != AlertSettingType::None);
      _alertSettingDisabledSliderPanel.SetActive(option == AlertSettingType::None);
    });
    // A new event starts with an alert one day before.
    std::optional<AlertSettingType> option = AlertSettingType::OneDayAgo;
    if (_existing) {
      // The slider is placed from the next date in the player's time, so it shows the hour on the
      // player's clock. Without a stored alert SliderStepOf gives the default step.
      const FormInterval stored{_existing->notificationIntervalType, _existing->notificationIntervalValue};
      option = AlertOptionOf(stored);
      _alertSettingSlider.SetValue(
          static_cast<float>(SliderStepOf(CalendarEventUtil::ConvertToLocalDate(_existing->nextEventDate), stored)));
      TurnOn(toggles, option);
      // A stored alert that no choice stands for is kept as it is, until one is picked.
      _alert = stored;
      // A recognised alert is held in days again: 300 stored minutes become one day, and the
      // slider supplies the time. An alert at 19:00 three days before is 3180 minutes, which fits
      // no option. It stays in minutes, and StoredAlert finds the same day from it.
      if (option) _alert = HeldAlert(*option);
    } else {
      TurnOn(toggles, option);
    }
    const bool isAllowed = VelmoraPushNotificationManager::IsEnabled();
    // Without push notifications the section is covered, but the alert is still held and sent with
    // the form.
    _alertTapBlockerButton.SetActive(!isAllowed);
    if (!isAllowed) OnTap(_alertTapBlockerButton, [] { return Explain("[CALENDAR_EVENT_ALERT_FAILURE_REASON]"); });
  }

  void FillRepeat(bool isMaster) {
    const std::vector<Toggle> toggles = All<Toggle>(this, "repeatSettingToggle");
    OnTab(toggles, [this](int value) { _repeat = HeldRepeat(static_cast<RepeatSettingType>(value)); });
    if (_existing) {
      const FormInterval stored{_existing->repeatIntervalType, _existing->repeatIntervalValue};
      const std::optional<RepeatSettingType> option = RepeatOptionOf(stored);
      TurnOn(toggles, option);
      // Set after TurnOn so that the stored value has the last word. A repeat of 14 days turns no
      // toggle on and is sent back unchanged unless the player picks an option.
      _repeat = stored;
    } else {
      TurnOn(toggles, std::optional(RepeatSettingType::None));
    }
    SetSectionLocked(_repeatSettingCanvasGroup, _repeatSettingTapBlockerButton, isMaster,
                     "[CALENDAR_EVENT_REPEAT_SETTING_FAILURE_REASON]");
  }

  // With no option the toggles are left as they are. The template serves both the alert and the
  // repeat, whose enum numbers must equal the toggles' values.
  template <class Option>
  static void TurnOn(const std::vector<Toggle>& toggles, std::optional<Option> option) {
    for (const Toggle& toggle : toggles) {
      if (option && toggle.Value() == static_cast<int>(*option)) toggle.SetOn(true);
    }
  }

  void FillDescription() {
    if (_existing) {
      _description = _existing->description;
      // The text is set before the handler is attached and is the same as the stored one, so no
      // flag like the title's is needed.
      _descriptionInputField.SetText(_description);
    }
    _descriptionInputField.OnChange()
        .Subscribe([this](const std::string& text) { _description = text; })
        .AddTo(bindings());
  }

  CalendarEventRegisterData Values() const {
    // Worked out from the local day, before the date is converted for the server, so that the
    // slider's time means the player's clock.
    const FormInterval alert = StoredAlert(_date, _alert, _alertHour, _alertMinute);
    // Only a master day (the birthday) belongs to the garden on screen whatever the toggles say.
    const int64_t birthdayId = ConstCalendarEvent::RegisterBirthdayId();
    // The first test keeps a request without a master id from matching, should the constant itself
    // be below 1.
    const bool isBirthday = param().calendarEventId >= 1 && param().calendarEventId == birthdayId;
    return {.title = _title,
            .date = CalendarEventUtil::ConvertToServerDate(_date),
            .userGardenId = isBirthday ? ApplicationContext::currentUserGardenId() : _userGardenId,
            .isFixedTop = _isFixedTop,
            .alertIntervalType = alert.type,
            .alertIntervalValue = alert.value,
            .repeatIntervalType = _repeat.type,
            .repeatIntervalValue = _repeat.value,
            .description = _description};
  }

  ApiErrorAction OnError() {
    // The list is fetched first and the form closes afterwards, so the opener finds the refreshed
    // events when it gets the answer.
    return [this] { ReloadEvents().Subscribe([this] { CloseAndAnswer({.result = Result::None}); }); };
  }

  Observable<Unit> Commit() {
    // Taken once, before the first wait, so that the text checked is the text sent even if a field
    // changes meanwhile.
    const CalendarEventRegisterData values = Values();
    // An empty title is refused with an explanation, and the form stays open with its contents.
    if (values.title.empty()) {
      co_await Explain("[CALENDAR_EVENT_REGISTER_FAILURE_REASON_3]");
      co_return {};
    }
    // The title and the note go as one text to the check of forbidden words, each within its own bound.
    if (!co_await TextUtil::ValidateInpuTextsObservable(
            {{values.title, PlayerText::CalendarTitle}, {values.description, PlayerText::CalendarDescription}}))
      co_return {};
    const UserGardenInfo* garden = GardenUtil::FindGarden(ApplicationContext::UserData(), values.userGardenId);
    // The form holds a garden, while the event stores a partner. A garden that is not found gives
    // 0, the same as an event for the player alone.
    const int64_t partner = garden ? garden->shareUserId : 0;
    if (_existing) {
      // The ids and the owner come from the stored event, because the form does not edit them.
      // Both dates carry the chosen day in server time, so the stored next date is not sent back.
      UserCalendarEventInfo event{.id = _existing->id,
                                  .userId = _existing->userId,
                                  .shareUserId = partner,
                                  .ownerUserId = _existing->ownerUserId,
                                  .calendarEventId = _existing->calendarEventId,
                                  .title = values.title,
                                  .description = values.description,
                                  .isFixedTop = values.isFixedTop,
                                  .eventDate = values.date,
                                  .nextEventDate = values.date,
                                  .repeatIntervalType = values.repeatIntervalType,
                                  .repeatIntervalValue = values.repeatIntervalValue,
                                  .notificationIntervalType = values.alertIntervalType,
                                  .notificationIntervalValue = values.alertIntervalValue};
      co_await APIConnection::CalendarEventUpdate(event, OnError());
      CloseAndAnswer({.result = Result::Update});
      co_return {};
    }
    co_await APIConnection::CalendarEventPost(values, partner, OnError());
    CloseAndAnswer({.result = Result::Register});
    co_return {};
  }

  Observable<Unit> Delete() {
    // The request below needs the id of an existing event, so without one there is nothing to
    // delete.
    if (!param().isEditMode || !_existing) co_return {};
    const auto answer = co_await CommonDialogFactory::Create({.type = CommonDialogInfo::DialogType::Confirm,
                                                              .title = Text("[CONFIRM]"),
                                                              .content = Text("[CALENDAR_EVENT_DELETE_CONTENT]"),
                                                              .yesButtonText = Text("[DO_DELETE]"),
                                                              .noButtonText = Text("[CANCEL]")});
    // Any answer but yes leaves the event and the form as they were.
    if (!answer.IsYes()) co_return {};
    co_await APIConnection::CalendarEventDelete(_existing->id, OnError());
    // Fetched before closing, so that the deleted event is gone from the local list when the
    // opener redraws.
    co_await ReloadEvents();
    CloseAndAnswer({.result = Result::Delete});
    co_return {};
  }

  std::optional<UserCalendarEventInfo> _existing;
  // Null for an event that no master day defines. Found once in Init and not changed afterwards.
  const CalendarEventMB* _row = nullptr;
  // The text to be saved, which can differ from what the title field shows.
  std::string _title;
  bool _isShowingTitle = false;
  DateTime _date;
  // The garden chosen by the sharing toggles. Commit turns it into a partner.
  int64_t _userGardenId = 0;
  // The garden behind the shared toggle, or 0 when there is none.
  int64_t _shareGardenId = 0;
  bool _isFixedTop = false;
  // In days once an option is recognised or picked, in minutes while a stored alert fits none, and
  // of type None for no alert.
  FormInterval _alert;
  // Together with the minute this is the same 19:00 as kDefaultSliderStep: 38 steps of 30 minutes
  // are 1140.
  int _alertHour = 19;
  int _alertMinute = 0;
  FormInterval _repeat;
  std::string _description;
  // Holds the subscription that writes the filled-in title into the field; it is set only for an
  // existing event.
  Subscription _titleShown;

  Label _titleText{this, "titleText"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
  Widget _titleCanvasGroup{this, "titleCanvasGroup"};
  Button _titleTapBlockerButton{this, "titleTapBlockerButton"};
  InputField _titleInputField{this, "titleInputField"};
  Widget _dateCanvasGroup{this, "dateCanvasGroup"};
  Button _dateTapBlockerButton{this, "dateTapBlockerButton"};
  Widget _dateTextImage{this, "dateTextImage"};
  Label _dateText{this, "dateText"};
  Button _dateButton{this, "dateButton"};
  Widget _shareSettingCanvasGroup{this, "shareSettingCanvasGroup"};
  Button _shareSettingTapBlockerButton{this, "shareSettingTapBlockerButton"};
  Toggle _shareSettingYoursToggle{this, "shareSettingYoursToggle"};
  Toggle _shareSettingShareUserToggle{this, "shareSettingShareUserToggle"};
  Child<IconItem> _shareSettingYoursIconItem{this, "shareSettingYoursIconItem"};
  Child<IconItem> _shareSettingShareUserIconItem{this, "shareSettingShareUserIconItem"};
  Label _shareSettingCurrentShareUserText{this, "shareSettingCurrentShareUserText"};
  Widget _fixedTopCanvasGroup{this, "fixedTopCanvasGroup"};
  Button _fixedTopTapBlockerButton{this, "fixedTopTapBlockerButton"};
  Slider _alertSettingSlider{this, "alertSettingSlider"};
  Label _alertSettingText{this, "alertSettingText"};
  Widget _alertSettingSliderPanel{this, "alertSettingSliderPanel"};
  Widget _alertSettingDisabledSliderPanel{this, "alertSettingDisabledSliderPanel"};
  Button _alertTapBlockerButton{this, "alertTapBlockerButton"};
  Widget _repeatSettingCanvasGroup{this, "repeatSettingCanvasGroup"};
  Button _repeatSettingTapBlockerButton{this, "repeatSettingTapBlockerButton"};
  InputField _descriptionInputField{this, "descriptionInputField"};
  Widget _deleteButtonBase{this, "deleteButtonBase"};
  Button _deleteButton{this, "deleteButton"};
};

}  // namespace

Observable<CalendarEventRegisterDialogResponse> CalendarEventRegisterDialogFactory::Create(
    CalendarEventRegisterDialogRequest request) {
  return ShowDialog<CalendarEventRegisterDialogUIScript>(std::move(request));
}

}  // namespace velmora
