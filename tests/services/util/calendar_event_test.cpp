// The calendars as the player reads them: local days, countdowns, month counts and the badge of presents to send.

#include "prefs/calendar_event.h"
#include "master/tables/couple.h"
#include "master/tables/shop.h"
#include "master/tables/system.h"
#include "platform/device/device_info.h"
#include "prefs/badge.h"
#include "records/records_hooks.h"
#include "server/context/edition.h"
#include "services/util/calendar_event_util.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using MasterRecord::SetMasterOf;

constexpr int kTenHours = 600;
const auto& kBadges = LocalPrefsUtil::Badge::SendablePresentUserCalendarEventIdList;

class CalendarEvents : public InterfaceTest {
 protected:
  CalendarEvents() {
    SetNow({2024, 5, 10, 12, 0});
    UserData().user.emplace().dateSwitchReferenceMinute = kTenHours;
    SetMasterOf<ShopItemMB>({{.id = 1}, {.id = 2}, {.id = 3, .limitTimes = 1, .limitType = ShopItemLimitType::InADay}});
    SetMasterOf<CalendarEventMB>({
        {.id = 1,
         .repeatIntervalType = IntervalType::Days,
         .repeatIntervalValue = 1,
         .firstShopItemIdList = {1},
         .secondOrLaterShopItemIdList = {2}},
        {.id = 2},
        {.id = 3, .firstShopItemIdList = {3}},
        {.id = 4,
         .title = "{elapsedMonths} months together",
         .isShare = true,
         .referenceDateType = ReferenceDateType::Pairing,
         .referenceDateIntervalType = IntervalType::Months},
    });
  }

  static void SetNow(DateTime now) {
    RecordsHooks().serverNow = [now] { return now; };
  }

  // Its day is the player's today, stored as the server dates it, unless it is moved.
  UserCalendarEventInfo& Keep(int64_t id, int64_t calendarEventId, DateTime bought = QenEnv::Epoch()) {
    const DateTime today = CalendarEventUtil::ConvertToServerDate(CalendarEventUtil::LocalDay(QenEnv::Now()));
    return UserData().userCalendarEventList.emplace_back(UserCalendarEventInfo{.id = id,
                                                                               .calendarEventId = calendarEventId,
                                                                               .nextEventDate = today,
                                                                               .firstShopItemPurchaseTime = bought,
                                                                               .shopItemPurchaseTime = bought});
  }
};

TEST_F(CalendarEvents, AbroadTheDayIsShiftedByTheRegisteredMinutes) {
  const DateTime serverTime(2024, 5, 10, 10, 0);
  EXPECT_EQ(CalendarEventUtil::ConvertToLocalDate(serverTime), DateTime(2024, 5, 10));
  EXPECT_EQ(CalendarEventUtil::ConvertToServerDate({2024, 5, 10}), serverTime);

  Device::Traits().edition = AppEdition::Japanese;
  EXPECT_EQ(CalendarEventUtil::ConvertToLocalDate(serverTime), serverTime);
  EXPECT_EQ(CalendarEventUtil::ConvertToServerDate(serverTime), serverTime);
}

TEST_F(CalendarEvents, AbroadTheNextGameDayIsReadInTheDevicesZone) {
  Device::Traits().timeZone = "Etc/GMT-1";  // an hour ahead of UTC, eight behind the server
  // The next day starts on the 11th at 04:00 of the server, which is 19:00 UTC on the 10th.
  EXPECT_EQ(ForeignVersionUtil::GetLocalRefreshTime(), DateTime(2024, 5, 10, 20, 0));
  Device::Traits().edition = AppEdition::Japanese;
  EXPECT_EQ(ForeignVersionUtil::GetLocalRefreshTime(), DateTime(2024, 5, 11, 4, 0));
}

// Abroad, sign-up registers the device's own shift, which marks no developer's device for every log line.
TEST_F(CalendarEvents, OnlyAShiftOtherThanTheDevicesOwnAbroadIsADevelopersMark) {
  Device::Traits().timeZone = "Etc/GMT-1";  // eight hours behind the server: a shift of 480
  ASSERT_EQ(ForeignVersionUtil::GetDateSwitchReferenceMinute(), 480);
  struct Case {
    AppEdition edition;
    int32_t minute;
    bool isDevelopers;
  };
  for (const Case c : {Case{AppEdition::Foreign, 480, false}, Case{AppEdition::Foreign, 600, true},
                       Case{AppEdition::Foreign, 0, false}, Case{AppEdition::Foreign, -60, false},
                       Case{AppEdition::Japanese, 480, true}, Case{AppEdition::Japanese, 0, false}}) {
    Device::Traits().edition = c.edition;
    EXPECT_EQ(ForeignVersionUtil::IsDateSwitchReferenceSetByDeveloper(c.minute), c.isDevelopers) << c.minute;
  }
}

TEST_F(CalendarEvents, TheCountdownCountsWholeDaysAndOneMoreWhileTheEventIsAhead) {
  const DateTime eventDay(2024, 5, 11);
  struct Case {
    DateTime serverNow;  // ten hours ahead of the local day
    int countdown;
  };
  for (const Case c : {
           Case{{2024, 5, 10, 10, 0}, 2},  // one whole day ahead, plus 1
           Case{{2024, 5, 10, 10, 1}, 1},  // less than a day ahead, plus 1
           Case{{2024, 5, 11, 9, 59}, 1},
           Case{{2024, 5, 11, 10, 0}, 0},  // its own start
           Case{{2024, 5, 12, 9, 59}, 0},  // 23:59 behind is no whole day
           Case{{2024, 5, 12, 10, 0}, -1},
       }) {
    SetNow(c.serverNow);
    EXPECT_EQ(CalendarEventUtil::GetCountdownNum(eventDay), c.countdown) << c.serverNow.ToString("MM-dd HH:mm");
  }
}

TEST_F(CalendarEvents, TheBadgeListsTheEventsOfTodayThatHaveAPresentToBuy) {
  Keep(1, 1);                                            // never bought from: the first presents
  Keep(2, 1, QenEnv::Now().AddDays(-1));                 // bought from yesterday: the later presents
  Keep(3, 1, QenEnv::Now());                             // bought from today
  Keep(4, 2);                                            // no presents
  Keep(5, 1).nextEventDate = QenEnv::Now().AddDays(-2);  // past
  Keep(6, 99);                                           // no row
  Keep(7, 3);                                            // its only present is sold out today
  LocalPrefsUtil::CalendarEvent::CalendarEventShopItemPurchaseHistoryList.Set({{.shopItemId = 3, .num = 1}});
  kBadges.Set({42});  // an event that the user data no longer holds

  std::vector<std::string> trace;
  CalendarEventUtil::RefreshBadgePrefs([&](std::string_view line) { trace.emplace_back(line); });
  EXPECT_THAT(kBadges.Get(), testing::ElementsAre(42, 1, 2));
  EXPECT_EQ(trace.front(), "[1]RefreshBadgePrefs");
  EXPECT_EQ(trace.back(), "[19]RefreshBadgePrefs");

  // Listed events stay on their day, and leave on the next.
  CalendarEventUtil::RefreshBadgePrefs();
  EXPECT_THAT(kBadges.Get(), testing::ElementsAre(42, 1, 2));
  SetNow(QenEnv::Now().AddDays(1));
  CalendarEventUtil::RefreshBadgePrefs();
  EXPECT_THAT(kBadges.Get(), testing::ElementsAre(42));
}

TEST_F(CalendarEvents, AMonthlyEventCountsTheMonthsSinceItsGardenWasMade) {
  UserData().userGardenList = {{.id = 1}, {.id = 2, .shareUserId = 8, .createAt = {2024, 1, 31, 18, 0}}};
  UserCalendarEventInfo& event = Keep(1, 4);
  event.shareUserId = 8;
  event.title = "ours";
  event.nextEventDate = {2024, 3, 1};
  // (2024 - 2024) * 12 + 3 - 1: the days of the month do not count.
  EXPECT_EQ(CalendarEventUtil::ConvertElapsedDurationText(event), "2");
  EXPECT_EQ(CalendarEventUtil::ConvertedElapsedMonthsText("{elapsedMonths} months", event), "2 months");
  // The shipped data shows a master row's texts; without that, the event's own.
  SetMasterOf<ConstMB>({{.id = 1, .name = "CalendarEventIsUseMasterEventDetail", .value = "0"}});
  ConstManager::ClearCache();
  EXPECT_EQ(CalendarEventUtil::ConvertElapsedDurationText(event, true), "ours");

  SetMasterOf<ConstMB>({{.id = 1, .name = "CalendarEventIsUseMasterEventDetail", .value = "1"}});
  ConstManager::ClearCache();
  EXPECT_EQ(CalendarEventUtil::ConvertElapsedDurationText(event, true), "2 months together");

  event.shareUserId = 9;  // no garden with that partner
  EXPECT_EQ(CalendarEventUtil::ConvertElapsedDurationText(event), "");
  EXPECT_EQ(CalendarEventUtil::ConvertElapsedDurationText(event, true), " months together");
  EXPECT_EQ(CalendarEventUtil::ConvertElapsedDurationText(Keep(2, 1)), "");
}

}  // namespace
}  // namespace velmora
