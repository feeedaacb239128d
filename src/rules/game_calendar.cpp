/*
 * Finds the starts of game days, weeks and months by putting the switch time on a plain calendar
 * date and stepping back one period if that moment is still ahead. The start of a next period is
 * always reckoned from the start of the current one, not from the date given. Recurring events are
 * moved on by whole units counted from their first date.
 */
#include "rules/game_calendar.h"

#include "master/constants/system.h"
#include "master/constants/user.h"

namespace velmora {

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kMonthsPerYear = 12;
constexpr int kSecondsPerDay = kTicksPerDay / kTicksPerSecond;

DateTime SwitchTimeOn(DateTime date) { return date.Date().AddSeconds(ConstDateTime::DateSwitchReferenceSecond()); }

// The fewest whole units that lead from one date to the other or past it; 0 for a unit that does not repeat.
int UnitsToReach(DateTime from, DateTime to, IntervalType unit) {
  const int years = to.Year() - from.Year();
  const int months = to.Month() - from.Month();
  const bool isLaterInMonth = to.Day() > from.Day();
  switch (unit) {
    // From 10 March 2020 to 5 June 2023 this gives 3 + 1 = 4, since June lies past March.
    case IntervalType::Years: return years + (months > 0 || (months == 0 && isLaterInMonth) ? 1 : 0);
    // The month difference may be negative: 20 November to 25 February of the next year gives 12 -
    // 9 + 1 = 4.
    case IntervalType::Months: return years * kMonthsPerYear + months + (isLaterInMonth ? 1 : 0);
    case IntervalType::Days: return (to - from).Days();
    default: return 0;
  }
}

}  // namespace

namespace DateTimeExtends {

DateTime GetStartOfDay(DateTime date) {
  const DateTime start = SwitchTimeOn(date);
  // With a switch at 4:00, 3:00 on 10 May still belongs to the day that began at 4:00 on 9 May.
  return start > date ? start.AddDays(-1) : start;
}

DateTime GetStartOfNextDay(DateTime date) { return GetStartOfDay(date).AddDays(1); }

DateTime GetStartOfWeek(DateTime date) {
  // Sunday is 0 in the enum, so the shift turns Monday into 0 and Sunday into 6.
  const int daysSinceMonday = (static_cast<int>(date.DayOfWeek()) + kDaysPerWeek - 1) % kDaysPerWeek;
  const DateTime start = SwitchTimeOn(date.AddDays(-daysSinceMonday));
  // Early on a Monday, before the switch, the week that began seven days earlier is still running.
  return start > date ? start.AddDays(-kDaysPerWeek) : start;
}

DateTime GetStartOfNextWeek(DateTime date) { return GetStartOfWeek(date).AddDays(kDaysPerWeek); }

DateTime GetStartOfMonth(DateTime date) {
  const DateTime start = SwitchTimeOn(DateTime(date.Year(), date.Month(), 1));
  return start > date ? start.AddMonths(-1) : start;
}

DateTime GetStartOfNextMonth(DateTime date) { return GetStartOfMonth(date).AddMonths(1); }

bool IsTimeOfDayBetweenSecondsAndSeconds(DateTime date, int fromSeconds, int toSeconds) {
  int64_t second = date.TimeOfDay().Ticks() / kTicksPerSecond;
  // For 22:00 to 2:00 the end becomes 26:00, and 1:00 is read as 25:00, which falls inside.
  if (toSeconds < fromSeconds) {
    toSeconds += kSecondsPerDay;
    if (second < fromSeconds) second += kSecondsPerDay;
  }
  return fromSeconds <= second && second <= toSeconds;
}

bool IsToday(DateTime date, DateTime now) { return GetStartOfDay(date) == GetStartOfDay(now); }

int GetAge(DateTime birthday, DateTime now) {
  if (birthday <= ConstUser::DefaultBirthday()) return 0;
  const int years = now.Year() - birthday.Year();
  // Moving `now` back leaves a birthday on 29 February intact: 28 February 2023 less 19 years is
  // 28 February 2004, a day short of the birthday, so the age is still 18.
  return birthday > now.AddYears(-years) ? years - 1 : years;
}

bool IsDefaultBirthday(DateTime birthday) { return birthday == ConstUser::DefaultBirthday(); }

DateTime GetNextEventDate(DateTime eventDate, IntervalType intervalType, int intervalValue,
                          int dateSwitchReferenceMinute, DateTime now) {
  const DateTime eventDay = eventDate.AddMinutes(-dateSwitchReferenceMinute).Date();
  const DateTime today = now.AddMinutes(-dateSwitchReferenceMinute).Date();
  // This also keeps an interval of 0 from reaching the division below.
  if (eventDay >= today || intervalValue < 1) return eventDate;

  // Rounds up to whole intervals: 10 days at an interval of 3 give (10 + 2) / 3 = 4 repeats, so 12
  // days. They are added in one go, because stepping month by month would turn a 31st into a 28th
  // on the way through February.
  const int repeats = (UnitsToReach(eventDay, today, intervalType) + intervalValue - 1) / intervalValue;
  return AddInterval(eventDate, intervalType, repeats * intervalValue);
}

DateTime CalculateInterval(DateTime eventDate, IntervalType intervalType, int intervalValue, bool isAdd) {
  const int amount = isAdd ? intervalValue : -intervalValue;
  switch (intervalType) {
    case IntervalType::Years: return eventDate.AddYears(amount);
    case IntervalType::Months: return eventDate.AddMonths(amount);
    case IntervalType::Days: return eventDate.AddDays(amount);
    case IntervalType::Hours: return eventDate.AddHours(amount);
    case IntervalType::Minutes: return eventDate.AddMinutes(amount);
    case IntervalType::Seconds: return eventDate.AddSeconds(amount);
    default: return eventDate;
  }
}

DateTime AddInterval(DateTime eventDate, IntervalType intervalType, int intervalValue) {
  return CalculateInterval(eventDate, intervalType, intervalValue, true);
}

DateTime SubtractInterval(DateTime eventDate, IntervalType intervalType, int intervalValue) {
  return CalculateInterval(eventDate, intervalType, intervalValue, false);
}

}  // namespace DateTimeExtends

bool DateTimeUtil::IsInSession(DateTime startDate, DateTime endDate, DateTime now) {
  // As the end is outside, a period may start at the very moment another ends without both being
  // open.
  return (!IsSet(startDate) || startDate <= now) && (!IsSet(endDate) || now < endDate);
}

}  // namespace velmora
