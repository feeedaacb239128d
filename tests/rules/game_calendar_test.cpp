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
  for (const Case& c : {
           Case{{2024, 5, 10, 4, 0, 0}, {2024, 5, 10, 4, 0}, {2024, 5, 6, 4, 0}, {2024, 5, 1, 4, 0}},
           Case{{2024, 5, 10, 3, 59, 59}, {2024, 5, 9, 4, 0}, {2024, 5, 6, 4, 0}, {2024, 5, 1, 4, 0}},
           Case{{2024, 5, 13, 2, 0}, {2024, 5, 12, 4, 0}, {2024, 5, 6, 4, 0}, {2024, 5, 1, 4, 0}},
           Case{{2024, 5, 19, 23, 0}, {2024, 5, 19, 4, 0}, {2024, 5, 13, 4, 0}, {2024, 5, 1, 4, 0}},
           Case{{2024, 1, 1, 3, 0}, {2023, 12, 31, 4, 0}, {2023, 12, 25, 4, 0}, {2023, 12, 1, 4, 0}},
       }) {
    SCOPED_TRACE(c.now.ToString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(GetStartOfDay(c.now), c.day);
    EXPECT_EQ(GetStartOfWeek(c.now), c.week);
    EXPECT_EQ(GetStartOfMonth(c.now), c.month);
  }
}

TEST_F(GameCalendar, ARecurringEventStepsFromItsFirstDate) {
  using enum IntervalType;
  struct Case {
    DateTime first;
    IntervalType unit;
    int every, shiftMinutes;
    DateTime now, next;
  };
  for (const Case& c : {
           Case{{2020, 3, 15}, Years, 1, 0, {2024, 3, 15, 23, 0}, {2024, 3, 15}},
           Case{{2020, 3, 15}, Years, 1, 0, {2024, 3, 16}, {2025, 3, 15}},
           Case{{2020, 3, 15}, Years, 2, 0, {2024, 3, 16}, {2026, 3, 15}},
           Case{{2024, 1, 31}, Months, 1, 0, {2024, 2, 10}, {2024, 2, 29}},
           Case{{2024, 1, 31}, Months, 1, 0, {2024, 3, 1}, {2024, 3, 31}},
           Case{{2024, 5, 1}, Days, 7, 0, {2024, 5, 9}, {2024, 5, 15}},
           // Ten hours behind the server it is still the 8th.
           Case{{2024, 5, 1, 10, 0}, Days, 7, 600, {2024, 5, 9, 9, 59}, {2024, 5, 8, 10, 0}},
           Case{{2024, 5, 1}, Hours, 1, 0, {2024, 5, 9}, {2024, 5, 1}},
       }) {
    EXPECT_EQ(GetNextEventDate(c.first, c.unit, c.every, c.shiftMinutes, c.now), c.next)
        << c.now.ToString("yyyy-MM-dd HH:mm");
  }
}

TEST_F(GameCalendar, APeriodExcludesItsEndButAWindowOfTheDayIncludesIt) {
  const DateTime now(2024, 5, 10, 6, 0);
  EXPECT_TRUE(DateTimeUtil::IsInSession(now, now.AddSeconds(1), now));
  EXPECT_FALSE(DateTimeUtil::IsInSession(QenEnv::Epoch(), now, now));
  EXPECT_TRUE(DateTimeUtil::IsInSession(QenEnv::Epoch(), QenEnv::Epoch(), now));

  EXPECT_TRUE(IsTimeOfDayBetweenSecondsAndSeconds(now, 22 * 3600, 6 * 3600));
  EXPECT_FALSE(IsTimeOfDayBetweenSecondsAndSeconds(now.AddSeconds(1), 22 * 3600, 6 * 3600));
}

TEST_F(GameCalendar, AgeRisesOnTheBirthday) {
  EXPECT_EQ(GetAge({2000, 5, 10}, {2024, 5, 9, 23, 59}), 23);
  EXPECT_EQ(GetAge({2000, 5, 10}, {2024, 5, 10}), 24);
  EXPECT_EQ(GetAge({2004, 2, 29}, {2022, 2, 28}), 17);
  EXPECT_EQ(GetAge({1901, 1, 1}, {2024, 5, 10}), 0);
}

}  // namespace
}  // namespace velmora
