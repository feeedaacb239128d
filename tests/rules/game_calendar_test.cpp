/*
 * Pins the date rules of the game with fixed dates, so no result depends on the clock. The game
 * day starts at 04:00, and the starts of weeks and months follow from that shifted day. Event
 * dates, ages and date equality go by the plain calendar day instead, which the cases near
 * midnight and 04:00 tell apart. Periods leave out their end, while windows of the day include it.
 * Each test passes the current time in as an argument.
 */
#include "rules/game_calendar.h"

#include <gmock/gmock.h>

#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using namespace DateTimeExtends;

struct GameCalendar : testing::Test {
  GameCalendar() { UseShippedMaster(); }
};

TEST_F(GameCalendar, DaysWeeksAndMonthsBeginAtFour) {
  struct Case {
    DateTime now, day, week, month;
  };
  // 2024-05-06 and 2024-05-13 are Mondays, as is 2023-12-25. Before 04:00 a day, week or month still belongs to the
  // one before.
  for (const Case& c : {
           // The week and month follow from the shifted day, not from the clock's date. On Monday
           // the 13th at 02:00 the day is still Sunday the 12th, so the week is that of the 6th.
           // On 1 June at 03:00 the day is 31 May, so the month is still May.
           Case{{2024, 5, 10, 4, 0, 0}, {2024, 5, 10, 4, 0}, {2024, 5, 6, 4, 0}, {2024, 5, 1, 4, 0}},
           Case{{2024, 5, 10, 3, 59, 59}, {2024, 5, 9, 4, 0}, {2024, 5, 6, 4, 0}, {2024, 5, 1, 4, 0}},
           Case{{2024, 5, 13, 2, 0}, {2024, 5, 12, 4, 0}, {2024, 5, 6, 4, 0}, {2024, 5, 1, 4, 0}},
           Case{{2024, 5, 19, 23, 0}, {2024, 5, 19, 4, 0}, {2024, 5, 13, 4, 0}, {2024, 5, 1, 4, 0}},
           Case{{2024, 1, 1, 3, 0}, {2023, 12, 31, 4, 0}, {2023, 12, 25, 4, 0}, {2023, 12, 1, 4, 0}},
           Case{{2024, 6, 1, 3, 0}, {2024, 5, 31, 4, 0}, {2024, 5, 27, 4, 0}, {2024, 5, 1, 4, 0}},
       }) {
    SCOPED_TRACE(c.now.ToString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(GetStartOfDay(c.now), c.day);
    EXPECT_EQ(GetStartOfWeek(c.now), c.week);
    EXPECT_EQ(GetStartOfMonth(c.now), c.month);
  }
}

TEST_F(GameCalendar, ARecurringEventStepsFromItsFirstDate) {
  using enum IntervalType;
  // Steps are counted from the first date rather than from the previous occurrence. An event of 31
  // January falls on 29 February but returns to 31 March, because two months are added to
  // January's 31st.
  struct Case {
    DateTime first;
    IntervalType unit;
    // The elapsed count is rounded up to a multiple of every: 3 months at an interval of 2 become
    // 4, which leads from 15 November to 15 March. The shift is taken off before days are
    // compared, so 09:59 on the 9th less 600 minutes is 23:59 on the 8th. Hours, Seconds and None
    // do not step at all and give back the first date.
    int every, shiftMinutes;
    DateTime now, next;
  };
  for (const Case& c : {
           // Today is the event's own day, or before it: the date stands.
           Case{{2020, 3, 15}, Years, 1, 0, {2024, 3, 15, 23, 0}, {2024, 3, 15}},
           Case{{2024, 3, 15}, Years, 1, 0, {2024, 2, 1}, {2024, 3, 15}},
           // 2024 - 2020 = 4, and a later month adds 1: five years on.
           Case{{2020, 3, 15}, Years, 1, 0, {2024, 4, 1}, {2025, 3, 15}},
           // 4 years and a later day make 5, rounded up to the interval of 2: six years on.
           Case{{2020, 3, 15}, Years, 1, 0, {2024, 3, 16}, {2025, 3, 15}},
           Case{{2020, 3, 15}, Years, 2, 0, {2024, 3, 16}, {2026, 3, 15}},
           // (2024 - 2023) * 12 + 2 - 11 = 3 months, and the 10th is not after the 15th.
           Case{{2023, 11, 15, 9, 30}, Months, 2, 0, {2024, 2, 10}, {2024, 3, 15, 9, 30}},
           Case{{2024, 1, 31}, Months, 1, 0, {2024, 2, 10}, {2024, 2, 29}},
           Case{{2024, 1, 31}, Months, 1, 0, {2024, 3, 1}, {2024, 3, 31}},
           // 8 days, rounded up to a week: 14.
           Case{{2024, 5, 1}, Days, 7, 0, {2024, 5, 9}, {2024, 5, 15}},
           Case{{2024, 5, 1}, Days, 7, 0, {2024, 5, 8, 23, 0}, {2024, 5, 8}},
           // Ten hours behind the server it is still the 8th.
           Case{{2024, 5, 1, 10, 0}, Days, 7, 600, {2024, 5, 9, 9, 59}, {2024, 5, 8, 10, 0}},
           Case{{2024, 5, 1}, Hours, 1, 0, {2024, 5, 9}, {2024, 5, 1}},
           Case{{2024, 5, 1}, Seconds, 1, 0, {2024, 5, 9}, {2024, 5, 1}},
           Case{{2024, 5, 1}, None, 1, 0, {2024, 5, 9}, {2024, 5, 1}},
       }) {
    EXPECT_EQ(GetNextEventDate(c.first, c.unit, c.every, c.shiftMinutes, c.now), c.next)
        << c.now.ToString("yyyy-MM-dd HH:mm");
  }
}

TEST_F(GameCalendar, APeriodExcludesItsEndAndAnUnsetSideIsOpen) {
  const DateTime now(2024, 5, 10, 6, 0);
  // The epoch stands for a side that was not set. As a start it lets in all earlier times, and as
  // an end it does not close the period.
  const DateTime unset = QenEnv::Epoch();
  struct Case {
    DateTime start, end;
    bool isIn;
  };
  for (const Case& c : {
           // A start equal to now is already inside, while an end equal to now is outside, so two
           // periods that meet at one instant do not overlap.
           Case{now, now.AddSeconds(1), true},
           Case{now.AddTicks(1), now.AddDays(1), false},
           Case{unset, now, false},
           Case{unset, now.AddTicks(1), true},
           Case{unset, unset, true},
           Case{unset, now.AddDays(1), true},
           Case{now.AddDays(-1), unset, true},
           // Before the epoch counts as unset too.
           Case{{1901, 1, 1}, {1960, 1, 1}, true},
       }) {
    EXPECT_EQ(DateTimeUtil::IsInSession(c.start, c.end, now), c.isIn)
        << c.start.ToString("yyyy-MM-dd HH:mm:ss") << " to " << c.end.ToString("yyyy-MM-dd HH:mm:ss");
  }
}

TEST_F(GameCalendar, AWindowOfTheDayIncludesBothEndsAndMayRunOverMidnight) {
  struct Case {
    // Seconds since midnight. A from that is greater than to means that the window runs through
    // midnight, as 79200 to 21600 does here.
    int from, to;
    DateTime time;
    bool isIn;
  };
  const int ten = 22 * 3600, six = 6 * 3600, one = 3600;
  for (const Case& c : {
           // Both ends count as whole seconds: one tick before 06:00:01 is cut to 21600 and is
           // still inside, while 06:00:01 gives 21601 and is outside. Equal ends make a window of
           // one second, not a whole day.
           Case{ten, six, {2024, 5, 10, 23, 0}, true},
           Case{ten, six, {2024, 5, 10, 0, 30}, true},
           Case{ten, six, {2024, 5, 10, 6, 0, 0}, true},
           // The fraction of a second is cut off.
           Case{ten, six, DateTime(2024, 5, 10, 6, 0, 1).AddTicks(-1), true},
           Case{ten, six, {2024, 5, 10, 6, 0, 1}, false},
           Case{ten, six, {2024, 5, 10, 12, 0}, false},
           Case{ten, six, {2024, 5, 10, 22, 0}, true},
           Case{one, one, {2024, 5, 10, 1, 0, 0}, true},
           Case{one, one, {2024, 5, 10, 1, 0, 1}, false},
           Case{one, one, {2024, 5, 10, 0, 59, 59}, false},
       }) {
    EXPECT_EQ(IsTimeOfDayBetweenSecondsAndSeconds(c.time, c.from, c.to), c.isIn)
        << c.from << "-" << c.to << " at " << c.time.ToString("HH:mm:ss");
  }
}

TEST_F(GameCalendar, AgeRisesOnTheBirthday) {
  // The age changes at midnight and not at 04:00: a minute before the 10th it is 23, and at 00:00
  // it is 24.
  EXPECT_EQ(GetAge({2000, 5, 10}, {2024, 5, 9, 23, 59}), 23);
  EXPECT_EQ(GetAge({2000, 5, 10}, {2024, 5, 10}), 24);
  // Someone born on 29 February is not yet a year older on 28 February of a common year.
  EXPECT_EQ(GetAge({2004, 2, 29}, {2022, 2, 28}), 17);
  // 1 January 1901 marks a birthday that was not entered, so its age is 0 and not 123. The match
  // is on the whole value, and one second later is an ordinary date.
  EXPECT_EQ(GetAge({1901, 1, 1}, {2024, 5, 10}), 0);
  EXPECT_TRUE(IsDefaultBirthday({1901, 1, 1}));
  EXPECT_FALSE(IsDefaultBirthday({1901, 1, 1, 0, 0, 1}));
}

TEST_F(GameCalendar, NextStartsSameDaysAndIntervalsFollowTheirCalendars) {
  EXPECT_EQ(GetStartOfNextDay({2024, 5, 10, 3, 59, 59}), DateTime(2024, 5, 10, 4, 0));
  EXPECT_EQ(GetStartOfNextWeek({2024, 5, 19, 23, 0}), DateTime(2024, 5, 20, 4, 0));
  // At 03:00 on 1 June the month is still May, so the next month starts one hour later, on the
  // same date.
  EXPECT_EQ(GetStartOfNextMonth({2024, 6, 1, 3, 0}), DateTime(2024, 6, 1, 4, 0));
  // IsToday compares game days: 03:00 on the 10th and 23:00 on the 9th both belong to the 9th.
  // IsSameDate below compares calendar dates, so it joins two times that lie in different game
  // days.
  EXPECT_TRUE(IsToday({2024, 5, 10, 3, 0}, {2024, 5, 9, 23, 0}));
  EXPECT_FALSE(IsToday({2024, 5, 10, 4, 0}, {2024, 5, 10, 3, 59, 59}));
  EXPECT_TRUE(IsSameDate({2024, 5, 10, 3, 0}, {2024, 5, 10, 23, 0}));

  // A day that the target month lacks becomes that month's last day, and the time of day is kept.
  EXPECT_EQ(SubtractInterval({2024, 3, 31, 8, 0}, IntervalType::Months, 1), DateTime(2024, 2, 29, 8, 0));
  EXPECT_EQ(AddInterval({2024, 2, 29}, IntervalType::Years, 1), DateTime(2025, 2, 28));
  EXPECT_EQ(AddInterval({2024, 5, 10}, IntervalType::None, 3), DateTime(2024, 5, 10));
}

}  // namespace
}  // namespace velmora
