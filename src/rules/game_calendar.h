// The game's calendar, whose days, weeks and months begin at the date switch rather than at midnight, and the periods
// in which things are open. Every date is in server time.
#pragma once

#include "base/date_time.h"
#include "master/enums/pair.h"
#include "records/qen_env.h"

namespace velmora {

namespace DateTimeExtends {

DateTime GetStartOfDay(DateTime date);
DateTime GetStartOfNextDay(DateTime date);
// Weeks begin on Monday.
DateTime GetStartOfWeek(DateTime date);
DateTime GetStartOfNextWeek(DateTime date);
DateTime GetStartOfMonth(DateTime date);
DateTime GetStartOfNextMonth(DateTime date);

// Both ends are inside. A window that ends before it starts runs over midnight.
bool IsTimeOfDayBetweenSecondsAndSeconds(DateTime date, int fromSeconds, int toSeconds);
// By the game day.
bool IsToday(DateTime date, DateTime now = QenEnv::Now());
// By the plain calendar.
constexpr bool IsSameDate(DateTime date1, DateTime date2) { return date1.Date() == date2.Date(); }
// By the calendar of a user whose day starts `dateSwitchReferenceMinute` later than the server's.
constexpr bool IsSameShiftedDate(DateTime date1, DateTime date2, int dateSwitchReferenceMinute) {
  return IsSameDate(date1.AddMinutes(-dateSwitchReferenceMinute), date2.AddMinutes(-dateSwitchReferenceMinute));
}

// 0 while no birthday is entered. Someone born on a leap day ages on 1 March of other years.
int GetAge(DateTime birthday, DateTime now = QenEnv::Now());
bool IsDefaultBirthday(DateTime birthday);

// The first occurrence from today on, for a user whose day is shifted by `dateSwitchReferenceMinute`. Only years,
// months and days repeat, and only with an interval of 1 or more.
DateTime GetNextEventDate(DateTime eventDate, IntervalType intervalType, int intervalValue,
                          int dateSwitchReferenceMinute, DateTime now = QenEnv::Now());
// Adds or subtracts the amount in the unit of the type; a type that is no unit leaves the date as it is.
DateTime CalculateInterval(DateTime eventDate, IntervalType intervalType, int intervalValue, bool isAdd);
DateTime AddInterval(DateTime eventDate, IntervalType intervalType, int intervalValue);
DateTime SubtractInterval(DateTime eventDate, IntervalType intervalType, int intervalValue);

}  // namespace DateTimeExtends

namespace DateTimeUtil {

// A date at or before the epoch stands for none.
constexpr bool IsSet(DateTime date) { return date > QenEnv::Epoch(); }
// The start is inside and the end outside; one that is not set leaves its side open.
bool IsInSession(DateTime startDate, DateTime endDate, DateTime now = QenEnv::Now());
// A period that ends then or later is shown as having no end.
inline DateTime AlwaysSessionEndDate() { return {2099, 1, 1}; }

}  // namespace DateTimeUtil

}  // namespace velmora
