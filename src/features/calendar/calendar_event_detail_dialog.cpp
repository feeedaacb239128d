// One event of the calendar: its title and days, with whom it is shared, its description and, on its day, the way to
// a present for it. It is also the notice that greets the day.

#include "features/calendar/calendar_event_detail_dialog.h"

#include <cmath>

#include "base/string_util.h"
#include "features/account/age_verification_util.h"
#include "features/calendar/calendar_event_display.h"
#include "features/calendar/calendar_event_present_dialog.h"
#include "features/calendar/calendar_event_register_dialog.h"
#include "features/pair/partner_notice.h"
#include "master/master_record.h"
#include "master/tables/couple.h"
#include "prefs/badge.h"
#include "prefs/stackable_dialog.h"
#include "server/api/endpoints/shop.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "services/util/calendar_event_util.h"
#include "ui/cells/icon_item.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/factory.h"
#include "ui/framework/layers.h"
#include "ui/framework/overlays.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

namespace Display = CalendarEventDisplay;
// A reference to the stored id list, not a copy, so adding and removing in Layout changes the
// stored badges themselves.
constexpr const auto& kBadgeIds = LocalPrefsUtil::Badge::SendablePresentUserCalendarEventIdList;

constexpr float kDefaultDialogHeight = 1540;
constexpr float kDescriptionPanelHeight = 260;
constexpr float kPresentPanelHeight = 270;
constexpr float kCountdownTextHeight = 220;

// Returns a copy, which stays valid when the user data's list is replaced later. Nullopt means
// that the event is gone, which callers take as a reason to close.
std::optional<UserCalendarEventInfo> FindEvent(int64_t id) {
  const auto& events = ApplicationContext::UserData().userCalendarEventList;
  const auto found = std::ranges::find(events, id, &UserCalendarEventInfo::id);
  return found == events.end() ? std::nullopt : std::optional(*found);
}

// The whole days from today to the event's day, both as the player's own calendar counts them.
int DayDifference(const UserCalendarEventInfo& event) {
  // Both moments are reduced to their local day first, so the hour of the event or of the call
  // doesn't count.
  const TimeSpan days = CalendarEventUtil::LocalDay(event.nextEventDate) - CalendarEventUtil::LocalDay(QenEnv::Now());
  // Rounds to the nearest whole day, because two local days can lie 23 or 25 hours apart when the
  // clocks change. A gap of 23 hours is 0.958 days and gives 1; the same gap backwards gives -1.
  // Plain truncation would make both 0.
  return static_cast<int>(std::floor(days.TotalDays() + 0.5));
}

// Everything shown is drawn from _event, the dialog's own copy. Edit and SendPresent open further
// dialogs, then look the event up again by id, since it may have changed or vanished meanwhile.
// They replace the copy and redraw, or close the dialog. What happened is gathered in _isUpdated
// and handed to the opener on closing.
class CalendarEventDetailDialogUIScript
    : public GenericDialogBase<CalendarEventDetailDialogRequest, CalendarEventDetailDialogResponse> {
 public:
  static constexpr auto kTemplate = "calendar_event_detail_dialog";

  void Init() override {
    _event = param().userCalendarEvent;
    _isPartnerAgeVerified = param().isShareUserAgeVerified;
    OnTap(_editButton, [this] { return Edit(); });
    OnTap(_presentButton, [this] { return SendPresent(); });
    OnTap(_editButtonGrayoutButton, [] {
      return CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"),
                                                            Text("[CALENDAR_EVENT_EDIT_FAILURE_REASON]"));
    });
    // Closing goes through CloseDialog so that the answer carries _isUpdated.
    OnTapOnce(_closeButton, [this] { CloseDialog(); });
    // The effect belongs to the notice of the day; opening the same event from the calendar plays
    // nothing.
    if (param().isStackable) EffectUtil::PlayCalendarEvent(UIManager::DialogParent());
    Fill();
  }

 private:
  // Runs at Init and again after an edit, so each part it calls must set both the shown and the
  // hidden state of its widgets.
  void Fill() {
    Layout();
    const bool isMosaic = AgeVerificationUtil::IsShowMosaic(_event, _isPartnerAgeVerified);
    _titleMosaic.SetActive(isMosaic);
    _descriptionMosaic.SetActive(isMosaic);
    SetEventInformation();
    SetSharePanel();
    _descriptionText.SetText(CalendarEventUtil::ConvertElapsedDurationText(_event, false));
  }

  // False as well when the event's id has no master row.
  bool IsPresentConfigured() const {
    const CalendarEventMB* row = GetMasterOf<CalendarEventMB>().Get(_event.calendarEventId);
    return row && !row->firstShopItemIdList.empty();
  }

  void Layout() {
    const int countdown = Display::Countdown(_event);
    const bool isStackable = param().isStackable;
    const bool isShowDescription = !_event.description.empty();
    // Presents are offered on the day itself, for an event with shop items configured, while at
    // least one of them can still be bought. The buyable items are looked up last, after the two
    // cheaper tests have passed.
    const bool isShowPresent =
        countdown == 0 && IsPresentConfigured() && !ShopUtil::GetBuyableCalendarEventShopItemList(_event).empty();
    // The frame shrinks by the height of each part left out. With everything shown it is 1540;
    // without a description 1280; a notice with neither description nor present comes to 1540 -
    // 260 - 270 - 220 = 790. A change to a panel's height in the template has to be matched in
    // these constants.
    float height = isShowDescription ? kDefaultDialogHeight : kDefaultDialogHeight - kDescriptionPanelHeight;
    if (!isShowPresent) height -= kPresentPanelHeight;
    if (isStackable) height -= kCountdownTextHeight;
    widget().Set("frameHeight", height);
    _descriptionPanel.SetActive(isShowDescription);
    _presentPanel.SetActive(isShowPresent);
    _countdownTextBase.SetActive(!isStackable);
    // The badge follows the present panel: it is stored while a present can be sent and removed
    // when the day is over or nothing is left to buy.
    if (isShowPresent) {
      kBadgeIds.Add(_event.id);
    } else {
      kBadgeIds.Remove(_event.id);
    }
  }

  void SetEventInformation() {
    const int countdown = Display::Countdown(_event);
    // The day itself counts as future here: a countdown of 0 shows the future background and -1
    // the past one.
    _futureBackgroundPanel.SetActive(countdown >= 0);
    _pastBackgroundPanel.SetActive(countdown < 0);
    _countdownText.SetText(Display::CountdownFigure(countdown));
    _countdownDaysText.SetActive(!Display::IsTheDay(countdown));
    _dateText.SetText(StringUtil::GetDateTextUpToDaysWithDayOfWeek(CalendarEventUtil::LocalDay(_event.nextEventDate)));
    // The notice uses the wording for today whatever the date. Otherwise a difference of -1 takes
    // the "after" wording, while 0 and 3 both take "until".
    const char* key = param().isStackable         ? "[CALENDAR_EVENT_TODAY]"
                      : DayDifference(_event) < 0 ? "[CALENDAR_EVENT_AFTER]"
                                                  : "[CALENDAR_EVENT_UNTIL]";
    // Replacing the subscription drops the title still under way for the event as it was before an
    // edit.
    _title = Display::TitleLine(_event, key).Subscribe([title = _titleText](const std::string& text) {
      title.SetText(text);
    });
  }

  void SetSharePanel() {
    const int64_t target = Display::ShareTarget(_event);
    _iconItem->SetHeartIconImage(Display::EventGardenId(ApplicationContext::UserData(), _event), false);
    // A target of 0 stands for an event shared with nobody and needs no name.
    _shareText.SetText(target == 0 ? Text("[CALENDAR_EVENT_SHARE_SETTING_YOURS_2]")
                                   : Text("[CALENDAR_EVENT_SHARE_SETTING_CURRENT_SHARE_USER_2]", ShareUserName()));
    // An owner id of 0 is not taken as somebody else, so such an event isn't blocked by this test.
    const bool isOthers = _event.ownerUserId != 0 && _event.ownerUserId != ApplicationContext::userId();
    const CalendarEventMB* row = GetMasterOf<CalendarEventMB>().Get(_event.calendarEventId);
    // Covers the edit button for another user's event and for one whose master row isn't special.
    // The player's own event stays uncovered if its row is special or if it has no row at all.
    _editButtonGrayoutButton.SetActive(isOthers || (row && !row->isSpecial));
  }

  // A name fetched after an edit goes before the one that came with the request.
  std::string ShareUserName() const { return _partnerName ? *_partnerName : param().shareUserName; }

  Observable<Unit> Edit() {
    const auto answer = co_await CalendarEventRegisterDialogFactory::Create(
        {.isEditMode = true, .calendarEventId = _event.calendarEventId, .userCalendarEvent = _event});
    const std::optional<UserCalendarEventInfo> found = FindEvent(_event.id);
    // The lookup counts as much as the answer: even if the edit was called off, an event that is
    // no longer in the user data closes the dialog and reports a change.
    if (!found || answer.result == CalendarEventRegisterDialogResultType::Delete) {
      _isUpdated = true;
      CloseDialog();
      co_return {};
    }
    if (answer.result != CalendarEventRegisterDialogResultType::Update) co_return {};
    _event = *found;
    _isUpdated = true;
    // Covers a private event that was opened without a partner's name and has just been shared by
    // the edit. The name and the age state have to be known before Fill, which uses them for the
    // share text and the mosaics.
    if (ShareUserName().empty() && _event.shareUserId >= 1) {
      // Ends with this block, so the loading view is gone before the dialog is redrawn.
      const Hold loading = UIManager::ShowLoadingView();
      const auto partner =
          co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, _event.shareUserId);
      if (partner && partner->userDetail) {
        _partnerName = partner->userDetail->name;
        _isPartnerAgeVerified = partner->userDetail->certImageStatusType == CertImageStatusType::DoneOK;
      }
    }
    Fill();
    co_return {};
  }

  Observable<Unit> SendPresent() {
    if (!_history)
      _history = (co_await APIConnection::ShopGetLimitedShopItemPurchaseHistory()).shopItemPurchaseHistoryList;
    const auto answer = co_await CalendarEventPresentDialogFactory::Create(
        {.userCalendarEvent = _event, .shopItemPurchaseHistoryList = *_history});
    // Checked before the answer, because the event can vanish while the present dialog is open,
    // whether or not a present was sent. The player reads the notice first and the dialog closes
    // after it.
    const std::optional<UserCalendarEventInfo> found = FindEvent(_event.id);
    if (!found) {
      _isUpdated = true;
      co_await CommonDialogFactory::CreateNotice(Text("[CALENDAR_EVENT_DETAIL_FAILURE_GARDEN_DELETED]"));
      CloseDialog();
      co_return {};
    }
    if (!answer.IsYes()) co_return {};
    _event = *found;
    _isUpdated = true;
    // Layout is enough here: a present sent can change whether anything is left to buy, and with
    // it the panel, the frame height and the badge.
    Layout();
    co_return {};
  }

  void CloseDialog() { CloseAndAnswer({.isUpdated = _isUpdated}); }

  UserCalendarEventInfo _event;
  // Once set it stays set, so a change made early is still reported after a later edit is called
  // off.
  bool _isUpdated = false;
  // Empty until an edit makes the dialog fetch the partner; until then the request's name is used.
  std::optional<std::string> _partnerName;
  bool _isPartnerAgeVerified = false;
  std::optional<std::vector<ShopItemPurchaseHistoryMI>> _history;
  Subscription _title;

  Label _titleText{this, "eventTitleText"};
  Label _descriptionText{this, "descriptionText"};
  Label _countdownText{this, "countdownText"};
  Widget _countdownDaysText{this, "countdownDaysText"};
  Label _dateText{this, "dateText"};
  Label _shareText{this, "shareText"};
  Child<IconItem> _iconItem{this, "iconItem"};
  Widget _futureBackgroundPanel{this, "futureBackgroundPanel"};
  Widget _pastBackgroundPanel{this, "pastBackgroundPanel"};
  Widget _countdownTextBase{this, "countdownTextBase"};
  Widget _titleMosaic{this, "titleMosaic"};
  Widget _descriptionMosaic{this, "descriptionMosaic"};
  Widget _descriptionPanel{this, "descriptionPanel"};
  Widget _presentPanel{this, "presentPanel"};
  Button _editButton{this, "editButton"};
  Button _editButtonGrayoutButton{this, "editButtonGrayoutButton"};
  Button _presentButton{this, "presentButton"};
  Button _closeButton{this, "closeButton"};
};

// Push and IsStacked both build their key here. If the two differed, a queued notice would not be
// found.
std::string Key(int64_t userCalendarEventId) {
  return NoticeKey("CalendarEventDetailDialogUIScript", userCalendarEventId);
}

// Whether the partner is still one is asked on the notice's turn, of the gardens as they stood when it was queued.
Observable<CalendarEventDetailDialogResponse> ShowShared(CalendarEventDetailDialogRequest request,
                                                         std::vector<UserGardenInfo> gardens) {
  std::optional<UserDataInfo> partner;
  // The fetch is skipped for somebody who is no longer a partner, which leaves the optional empty.
  // A fetch that brings nothing ends the same way below.
  if (PartnerNotice::IsStillPartner(gardens, request.userCalendarEvent.shareUserId)) {
    partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common,
                                                                      request.userCalendarEvent.shareUserId);
  }
  if (!partner) {
    // The event's id is taken off the stored notice list along with the notice, and the answer
    // keeps its default of no update.
    LocalPrefsUtil::StackableDialog::UserCalendarEventIdList.Remove(request.userCalendarEvent.id);
    co_return {};
  }
  const UserDetailInfo& detail = partner->userDetail.value();
  request.shareUserName = detail.name;
  request.isShareUserAgeVerified = detail.certImageStatusType == CertImageStatusType::DoneOK;
  co_return co_await CalendarEventDetailDialogFactory::Create(request);
}

}  // namespace

Observable<CalendarEventDetailDialogResponse> CalendarEventDetailDialogFactory::Create(
    CalendarEventDetailDialogRequest request) {
  return ShowDialog<CalendarEventDetailDialogUIScript>(std::move(request));
}

// An event without a partner goes straight to Create. A shared one goes through ShowShared, which
// fills in the partner's name and age state that this request lacks, and which gets its own copy
// of the garden list.
Observable<CalendarEventDetailDialogResponse> CalendarEventDetailDialogFactory::Push(
    UserCalendarEventInfo userCalendarEvent) {
  const CalendarEventDetailDialogRequest request{.userCalendarEvent = userCalendarEvent, .isStackable = true};
  const int64_t partner = userCalendarEvent.shareUserId;
  const auto notice =
      partner < 1 ? Create(request) : ShowShared(request, ApplicationContext::UserData().userGardenList);
  return StackableDialogManager::Push(notice, NoticePriority::CalendarEventDetail, Key(userCalendarEvent.id));
}

bool CalendarEventDetailDialogFactory::IsStacked(int64_t userCalendarEventId) {
  return StackableDialogManager::IsStacked(Key(userCalendarEventId));
}

}  // namespace velmora
