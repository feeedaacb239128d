/*
 * Tests the calendar from its rules up to its dialogs: how events are ordered, pinned and badged,
 * how the form turns an alert into minutes and back, and what the dialogs then show and allow. The
 * fixture places the player in a garden shared with one partner and dates events relative to
 * today. Dialogs take their events from the cached user data or from the request, so a test fills
 * these before it subscribes. Tests about days abroad set the server's clock through a hook and
 * the start of the player's day as an offset in minutes.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "features/calendar/calendar_event_box_dialog.h"
#include "features/calendar/calendar_event_detail_dialog.h"
#include "features/calendar/calendar_event_display.h"
#include "features/calendar/calendar_event_form.h"
#include "features/calendar/calendar_event_present_dialog.h"
#include "features/calendar/calendar_event_register_dialog.h"
#include "features/calendar/calendar_event_select_special_event_dialog.h"
#include "platform/ui/controls.h"
#include "prefs/badge.h"
#include "records/qen_env.h"
#include "records/records_hooks.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "services/util/calendar_event_util.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using namespace CalendarEventForm;

// The player and two partners. Only Ren shares a garden with the player here; events with Kai
// serve as those that must stay out of it.
constexpr int64_t kMe = 10;
constexpr int64_t kRen = 20;
constexpr int64_t kKai = 30;
constexpr int64_t kOwnGarden = 100;
constexpr int64_t kRensGarden = 200;
constexpr int64_t kFirstDate = 3;  // Special and shared, with presents.

// Sets up the player's own garden, which has no partner, and the one shared with Ren, which is the
// current one. So the box is expected to list the events with Ren and those without a partner.
class Calendar : public InterfaceTest {
 protected:
  Calendar() {
    UserDataInfo& data = ApplicationContext::UserData();
    data.user.emplace().id = kMe;
    data.userDetail.emplace().name = "Mio";
    data.userCurrency.emplace();
    data.userGardenList = {Garden(kOwnGarden, 0, 1), Garden(kRensGarden, kRen, 2)};
    ApplicationContext::SetUserId(kMe);
    ApplicationContext::SetUserGardenId(kOwnGarden);
    // The current garden differs from the player's own, and its partner decides which shared
    // events are listed.
    ApplicationContext::SetCurrentUserGardenId(kRensGarden);
    // Ren's data goes into the cache of other users, where his name can be found without being
    // part of the player's own data.
    UserDataInfo ren;
    ren.user.emplace().id = kRen;
    ren.userDetail.emplace().name = "Ren";
    ren.userAvatar.emplace();
    ren.userOptionSettings.emplace();
    UserDataCacheManager::Set(ren);
  }

  static UserGardenInfo Garden(int64_t id, int64_t partner, int64_t slot) {
    UserGardenInfo garden;
    garden.id = id;
    garden.userId = kMe;
    garden.shareUserId = partner;
    garden.gardenId = slot;
    return garden;
  }

  // The day is read from the clock at the moment of the call and goes through the player's local
  // date. A test that moves the clock after making its events has to date them itself.
  static DateTime Today() { return CalendarEventUtil::ConvertToLocalDate(QenEnv::Now()).Date(); }

  // The days count from today, negative for the past. A partner of 0 means an event that is not
  // shared, and a calendarEventId of 0 one that was written by hand and is no master day. Both
  // dates are the same, as for an event that has not been repeated.
  static UserCalendarEventInfo Event(int64_t id, int days, int64_t partner = 0, int64_t calendarEventId = 0) {
    return {.id = id,
            .userId = kMe,
            .shareUserId = partner,
            .ownerUserId = kMe,
            .calendarEventId = calendarEventId,
            .title = Format("Event {0}", id),
            .eventDate = Today().AddDays(days),
            .nextEventDate = Today().AddDays(days)};
  }

  static std::vector<int64_t> Ids(const std::vector<UserCalendarEventInfo>& events) {
    std::vector<int64_t> ids;
    for (const auto& event : events) ids.push_back(event.id);
    return ids;
  }
};

TEST_F(Calendar, TheBoxListsThisGardensEventsUpcomingFirstAndMasterDaysBeforeWrittenOnes) {
  const std::vector<UserCalendarEventInfo> events = {
      Event(1, 1),                    // Tomorrow.
      Event(2, 0),                    // Today, written.
      Event(3, 0, kRen, kFirstDate),  // Today, a master day.
      Event(4, -3),                   // Past, recently.
      Event(5, -30),                  // Past, long ago.
      Event(6, 0, kKai),              // Another partner's.
      Event(7, 0),                    // Today again: ids decide.
  };
  // Today comes first, with the master day 3 ahead of the written 2 and 7, then tomorrow's 1. The
  // past follows from the oldest on: 5 is thirty days back and 4 only three. Event 6 is left out
  // because it belongs to Kai.
  EXPECT_THAT(Ids(CalendarEventDisplay::ListedEvents(events, kRen)), testing::ElementsAre(3, 2, 7, 1, 5, 4));
  // For Kai events 3 and 6 change places in the choice: 3 is Ren's and drops out. The unshared
  // ones are listed for either partner.
  EXPECT_THAT(Ids(CalendarEventDisplay::ListedEvents(events, kKai)), testing::ElementsAre(2, 6, 7, 1, 5, 4));

  std::vector<UserCalendarEventInfo> fixed = {Event(1, -1), Event(2, 5), Event(3, 5, kRen, kFirstDate)};
  for (auto& event : fixed) event.isFixedTop = true;
  // Event 1 was yesterday and loses to those still to come; 2 and 3 are both five days off.
  EXPECT_EQ(CalendarEventDisplay::FixedTopEvent(fixed)->id, 3);  // A special day wins a tie.
  // An event that is not marked as fixed is never picked, even when it is the only one and due
  // today, so the result is empty.
  EXPECT_FALSE(CalendarEventDisplay::FixedTopEvent({Event(9, 0)}));
}

TEST_F(Calendar, ABadgeIsPrunedWhenItsEventIsGoneOrLongPastAndShowsOnlyOnTheDay) {
  const auto& badges = LocalPrefsUtil::Badge::SendablePresentUserCalendarEventIdList;
  // Event 4 has a badge but is missing from the list below, and event 2 is three days past, so
  // both lose theirs. Events 1 and 3, today and in two days, keep them.
  for (const int64_t id : {1, 2, 3, 4}) badges.Add(id);
  const std::vector<UserCalendarEventInfo> events = {Event(1, 0), Event(2, -3), Event(3, 2)};
  CalendarEventDisplay::PruneBadges(events);
  EXPECT_THAT(badges.Get(), testing::UnorderedElementsAre(1, 3));
  EXPECT_TRUE(CalendarEventDisplay::ShowsPresentBadge(events[0]));
  // The badge of event 3 is kept but stays hidden until its day comes.
  EXPECT_FALSE(CalendarEventDisplay::ShowsPresentBadge(events[2]));
}

// Abroad the server dates the player's day from its start, ten hours into the server's: the badge of presents shows
// through the player's own day of the event, on either side of the server's midnight, and not the day before.
TEST_F(Calendar, APresentBadgeShowsThroughThePlayersOwnDayAbroad) {
  ApplicationContext::UserData().user->dateSwitchReferenceMinute = 600;  // The player's day begins at 10:00.
  LocalPrefsUtil::Badge::SendablePresentUserCalendarEventIdList.Add(1);
  UserCalendarEventInfo event = Event(1, 0);
  event.nextEventDate = {2024, 5, 10, 10, 0};  // The player's 10th, as the server dates it.
  // Taking ten hours off the server's time gives the player's day: 5:00 on the 10th is 19:00 on
  // the 9th, and 5:00 on the 11th is 19:00 on the 10th, still the day of the event.
  const struct {
    const char* name;
    DateTime serverNow;
    bool showsBadge;
  } cases[] = {
      {"the player's 9th, the server's 10th", {2024, 5, 10, 5, 0}, false},
      {"the start of the player's 10th", {2024, 5, 10, 10, 0}, true},
      {"the player's 10th, past the server's midnight", {2024, 5, 11, 5, 0}, true},
      {"the player's 11th", {2024, 5, 11, 10, 0}, false},
  };
  for (const auto& c : cases) {
    // The time is copied into the hook, which stays in place after this statement and must not
    // depend on the loop's variable.
    RecordsHooks().serverNow = [now = c.serverNow] { return now; };
    EXPECT_EQ(CalendarEventDisplay::ShowsPresentBadge(event), c.showsBadge) << c.name;
  }
}

TEST_F(Calendar, AlertsAreStoredAsTheMinutesFromTheAlertToTheDay) {
  const DateTime midnight{2026, 6, 1};
  // What is held is the choice of the day, and the hour and minute come from the slider. One day
  // ago at 19:00 leaves 5 hours to midnight, so 300. A week is 10080 minutes, less the 1140 up to
  // 19:00 makes 8940. With no alert the time does not matter.
  const struct {
    FormInterval held;
    int hour;
    int minute;
    FormInterval stored;
  } cases[] = {
      {HeldAlert(AlertSettingType::OneDayAgo), 19, 0, {IntervalType::Minutes, 300}},
      {HeldAlert(AlertSettingType::OneWeekAgo), 19, 0, {IntervalType::Minutes, 8940}},
      {HeldAlert(AlertSettingType::OneDayAgo), 0, 0, {IntervalType::Minutes, 1440}},
      {HeldAlert(AlertSettingType::None), 19, 0, {}},
      // An alert that no choice stands for keeps its day; untouched, its time too, and a moved slider moves it.
      {{IntervalType::Minutes, 4320}, 0, 0, {IntervalType::Minutes, 4320}},
      {{IntervalType::Minutes, 4320}, 19, 0, {IntervalType::Minutes, 3180}},
      {{IntervalType::Minutes, 2700}, 4, 30, {IntervalType::Minutes, 2610}},
  };
  // The cases without a matching choice keep their day: 4320 minutes are three days, and 19:00
  // takes off 1140, which leaves 3180. 2700 minutes point to 3:00 two days before; moved to 4:30,
  // that is 2880 less 270, so 2610.
  for (const auto& c : cases) EXPECT_EQ(StoredAlert(midnight, c.held, c.hour, c.minute), c.stored);

  // The way back looks only at the day: 300 minutes fall on the day before and 8940 on the day a
  // week before. 4320 falls three days before, for which there is no choice, so the result is
  // empty and not the nearest option.
  EXPECT_EQ(AlertOptionOf({IntervalType::Minutes, 300}), AlertSettingType::OneDayAgo);
  EXPECT_EQ(AlertOptionOf({IntervalType::Minutes, 8940}), AlertSettingType::OneWeekAgo);
  EXPECT_EQ(AlertOptionOf({IntervalType::None, 0}), AlertSettingType::None);
  EXPECT_EQ(AlertOptionOf({IntervalType::Minutes, 4320}), std::nullopt);
  // The slider moves in half hours: 300 minutes before midnight is 19:00, and 19 times 2 is 38.
  // Without an alert there is no time to read, so it takes its default place.
  EXPECT_EQ(SliderStepOf(midnight, {IntervalType::Minutes, 300}), 38);
  EXPECT_EQ(SliderStepOf(midnight, {}), kDefaultSliderStep);
  EXPECT_EQ(RepeatOptionOf({IntervalType::Days, 7}), RepeatSettingType::OneWeek);
  EXPECT_EQ(RepeatOptionOf({IntervalType::Days, 3}), std::nullopt);
}

TEST_F(Calendar, TheBoxBadgesTodaysPresentAndOpensTheDetail) {
  UserDataInfo& data = ApplicationContext::UserData();
  // Event 9 is shared with Kai and must not appear in Ren's garden, although it is due today.
  data.userCalendarEventList = {Event(3, 0, kRen, kFirstDate), Event(8, 4), Event(9, 0, kKai)};
  LocalPrefsUtil::Badge::SendablePresentUserCalendarEventIdList.Add(3);
  CalendarEventBoxDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  EXPECT_TRUE(Sees("~Event 8"));
  EXPECT_FALSE(Sees("~Event 9"));
  EXPECT_TRUE(Sees("badge"));
  EXPECT_FALSE(Sees("registerSpecialCalendarEventButtonGrayoutPanel"));

  Tap("~Event 8");
  WaitFor("calendar_event_detail_dialog");
  EXPECT_TRUE(Sees("[CALENDAR_EVENT_SHARE_SETTING_YOURS_2]"));
  // Event 8 was written by the player and is no master day, so its detail offers no presents and
  // leaves the editing open.
  EXPECT_FALSE(Sees("presentPanel"));
  EXPECT_FALSE(Sees("editButtonGrayoutButton"));
}

TEST_F(Calendar, ADetailOfAnotherPartnersMasterDayCannotBeEdited) {
  UserCalendarEventInfo partners = Event(3, 0, kRen, 2);
  // With 0 as its owner the event does not belong to the player, who may look at it but not change
  // it.
  partners.ownerUserId = 0;
  const auto answers = Record(CalendarEventDetailDialogFactory::Create(
      {.userCalendarEvent = partners, .shareUserName = "Ren", .isShareUserAgeVerified = true}));
  Advance(0.4);
  EXPECT_TRUE(Sees("editButtonGrayoutButton"));
  // The cover over the edit button takes the tap itself and explains why there is no editing.
  Tap("editButtonGrayoutButton");
  EXPECT_TRUE(Sees("[CALENDAR_EVENT_EDIT_FAILURE_REASON]"));
  // This closes the explanation on top; the detail below it is then closed by its own button.
  UIManager::CloseDialog(true);
  Advance(0.4);
  Tap("calendar_event_detail_dialog/closeButton");
  Advance(0.4);
  ASSERT_EQ(answers->size(), 1);
  // Looking at an event and closing it tells the caller that nothing has changed.
  EXPECT_FALSE(answers->front().isUpdated);
}

TEST_F(Calendar, AbroadTheFormShiftsTheDayOnceAndShowsAStoredDateAsThePlayersDay) {
  // Ten hours before this is 19:00 on the 9th, so a new event starts on the player's 9th. Taking
  // the ten hours off that bare date once more would give the 8th.
  RecordsHooks().serverNow = [] { return DateTime(2024, 5, 10, 5, 0); };
  ApplicationContext::UserData().user->dateSwitchReferenceMinute = 600;  // The player's day begins at 10:00.
  const struct {
    const char* name;
    bool isEditMode;
    UserCalendarEventInfo existing;
    const char* dateText;
    const char* pickerText;
  } cases[] = {
      {"new", false, {}, "2024/5/9", "2024 / 5 / 9"},
      {"existing",
       true,
       {.id = 8, .userId = kMe, .title = "Tea", .eventDate = {2024, 5, 20, 10, 0}},  // The server's date of that day.
       "2024/5/20",
       "2024 / 5 / 20"},
  };
  for (const auto& c : cases) {
    CalendarEventRegisterDialogFactory::Create({.isEditMode = c.isEditMode, .userCalendarEvent = c.existing})
        .Subscribe();
    Advance(0.4);
    EXPECT_EQ(TextOf("dateText"), c.dateText) << c.name;
    Tap("dateButton");
    Advance(0.4);
    // The picker must open on the same day as the form shows, so the date is not shifted again on
    // the way into it.
    EXPECT_EQ(TextOf("selectedDateText"), c.pickerText) << c.name;
    // The picker lies on top of the form, so two closings are needed: first the picker, then the
    // form.
    UIManager::CloseDialog(true);
    Advance(0.4);
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
}

// An entry of today says so, rather than counting none to go; one of another day counts the days.
TEST_F(Calendar, AnEntryOfTodaySaysTodayRatherThanNoneToGo) {
  ApplicationContext::UserData().userCalendarEventList = {Event(8, 0), Event(9, 3)};
  CalendarEventBoxDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  const struct {
    const char* event;
    std::string figure;
    bool showsDaysLeft;
  } cases[] = {{"Event 8", Text("[CALENDAR_EVENT_COUNTDOWN_TODAY]"), false}, {"Event 9", "3", true}};
  // What stands level with the row's title.
  const auto inRow = [this](const std::string& title, const std::string& target) -> std::optional<Sighting> {
    // The widgets of all rows share their names, so they are matched by height: one belongs to the
    // row if its middle lies within 80 of the title's box. If the title is missing, at() throws
    // and the test fails there.
    const Rect row = Look("~" + title).at(0).rect;
    for (const Sighting& seen : Look(target)) {
      const float middle = seen.rect.y + seen.rect.height / 2;
      if (middle > row.y - 80 && middle < row.y + row.height + 80) return seen;
    }
    return std::nullopt;
  };
  // Event 8 is due today and shows the word alone; event 9 is three days off and shows the figure
  // 3 with its line about the days left.
  for (const auto& c : cases) {
    const auto figure = inRow(c.event, "countdownText");
    ASSERT_TRUE(figure) << c.event;
    EXPECT_EQ(figure->text, c.figure) << c.event;
    EXPECT_EQ(inRow(c.event, "daysLeftText").has_value(), c.showsDaysLeft) << c.event;
    if (c.showsDaysLeft) continue;
    // Alone in its box, the word stands in the middle of it rather than under a line that is not there.
    const auto box = inRow(c.event, "futureCountdownPanel");
    ASSERT_TRUE(box) << c.event;
    EXPECT_NEAR(figure->rect.Center().y, box->rect.Center().y, 6) << c.event;
  }
  Shot("calendar_today");
}

// The title of an entry still to come is also that of one due today, so it says "until" rather than "upcoming".
TEST_F(Calendar, TheTitleOfAnEntryDueTodayDoesNotCallItUpcoming) {
  ApplicationContext::UserData().userCalendarEventList = {Event(8, 0)};
  // Each language comes with the wording that its title must not contain.
  const struct {
    InAppLanguage language;
    const char* upcoming;
  } cases[] = {{InAppLanguage::CanadianEnglish, "Coming up"}, {InAppLanguage::Korean, "다가오는"}};
  for (const auto& [language, upcoming] : cases) {
    // The language is set before the dialog is made, so that the title is built in it.
    LanguageUtil::SetTempInAppLanguage(language);
    CalendarEventBoxDialogFactory::Create({}).Subscribe();
    Advance(0.4);
    const std::vector<Sighting> titles = Look("~Event 8");
    ASSERT_EQ(titles.size(), 1u) << EnumName(language);
    EXPECT_THAT(titles[0].text, testing::Not(testing::HasSubstr(upcoming))) << EnumName(language);
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
}

TEST_F(Calendar, EditingASpecialDayLeavesOnlyTheAlertAndTheNote) {
  // The stored alert of 300 minutes is 19:00 on the day before, since 1440 less 300 is 1140
  // minutes or 19 hours. The form has to read it back as that time.
  UserCalendarEventInfo special = Event(3, 10, kRen, kFirstDate);
  special.notificationIntervalType = IntervalType::Minutes;
  special.notificationIntervalValue = 300;
  CalendarEventRegisterDialogFactory::Create(
      {.isEditMode = true, .calendarEventId = kFirstDate, .userCalendarEvent = special})
      .Subscribe();
  Advance(0.4);
  for (const char* locked : {"titleTapBlockerButton", "dateTapBlockerButton", "fixedTopTapBlockerButton",
                             "repeatSettingTapBlockerButton", "shareSettingTapBlockerButton"}) {
    EXPECT_TRUE(Sees(locked)) << locked;
  }
  // A special day cannot be removed either, so the button for it is missing altogether and not
  // just covered.
  EXPECT_FALSE(Sees("deleteButtonBase"));
  // The fixed title and day show in read-only boxes.
  for (const char* box : {"titleInputField", "dateTextImage"}) {
    EXPECT_TRUE(Widget(SceneObject::FindByName(box)).GetBool("readOnly")) << box;
  }
  Shot("calendar_register_special_day");
  EXPECT_EQ(TextOf("alertSettingText"), "19:00");
  // A blocked field does not ignore the tap: its cover answers with the reason.
  Tap("repeatSettingTapBlockerButton");
  EXPECT_TRUE(Sees("[CALENDAR_EVENT_REPEAT_SETTING_FAILURE_REASON]"));
}

TEST_F(Calendar, FitsItsTextsInFourLanguages) {
  UserDataInfo& data = ApplicationContext::UserData();
  // The events are chosen to fill the dialogs: a pinned master day of today with a note, a written
  // one with a long title, and a past one, so that the box has each kind of row to lay out.
  UserCalendarEventInfo fixed = Event(3, 0, kRen, kFirstDate);
  fixed.isFixedTop = true;
  fixed.description = "Our first walk by the river, and tea after.";
  UserCalendarEventInfo written = Event(8, 12);
  written.title = "Ren's concert at the old hall";
  written.description = "Bring flowers.";
  data.userCalendarEventList = {fixed, written, Event(9, -5)};
  InEachLanguage([&](InAppLanguage language) {
    // Made within the callback, so that each language gets its own dialogs. The detail comes
    // twice, once for the shared master day and once, as a notice, for the written event.
    const std::pair<const char*, Observable<Unit>> dialogs[] = {
        {"box", CalendarEventBoxDialogFactory::Create({}).AsUnit()},
        {"detail",
         CalendarEventDetailDialogFactory::Create({.userCalendarEvent = fixed, .shareUserName = "Ren"}).AsUnit()},
        {"notice",
         CalendarEventDetailDialogFactory::Create({.userCalendarEvent = written, .isStackable = true}).AsUnit()},
        {"register", CalendarEventRegisterDialogFactory::Create({}).AsUnit()},
        {"edit",
         CalendarEventRegisterDialogFactory::Create({.isEditMode = true, .userCalendarEvent = written}).AsUnit()},
        {"special", CalendarEventSelectSpecialEventDialogFactory::Create({}).AsUnit()},
        {"present", CalendarEventPresentDialogFactory::Create({.userCalendarEvent = fixed}).AsUnit()},
    };
    for (const auto& [name, dialog] : dialogs) {
      dialog.Subscribe();
      Advance(0.6);
      Shot(Format("calendar_{0}_{1}", name, language));
      // A scoped enum has no implicit conversion to a number, so the language is cast before it
      // goes into the message.
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name << " " << static_cast<int>(language);
      // Each dialog is closed before the next one opens, so that a clipped text is reported under
      // the name of its own dialog.
      UIManager::CloseDialog(true);
      Advance(0.4);
    }
  });
}

}  // namespace
}  // namespace velmora
