/*
 * Turns dates, intervals and durations into text, measuring ages and remaining times against
 * `QenEnv::Now()`. The two timeline functions share one rule for choosing between hour, yesterday
 * and date, and differ only in the time they show. The remaining time and the watering interval
 * both build on `GetDurationText` and treat zero themselves, because that function can return an
 * empty text.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "base/strings.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"

namespace velmora {

namespace TextUtil {

namespace {

constexpr std::array kDayKeys{"[MONDAY]", "[TUESDAY]",  "[WEDNESDAY]", "[THURSDAY]",
                              "[FRIDAY]", "[SATURDAY]", "[SUNDAY]"};
constexpr std::array kShortMonthKeys{"[JANUARY_SHORT]",   "[FEBRUARY_SHORT]", "[MARCH_SHORT]",    "[APRIL_SHORT]",
                                     "[MAY_SHORT]",       "[JUNE_SHORT]",     "[JULY_SHORT]",     "[AUGUST_SHORT]",
                                     "[SEPTEMBER_SHORT]", "[OCTOBER_SHORT]",  "[NOVEMBER_SHORT]", "[DECEMBER_SHORT]"};

// 0 for a unit that is longer than a day.
float UnitsPerDay(IntervalType unit) {
  switch (unit) {
    case IntervalType::Days: return 1;
    // Gives 24; minutes and seconds give 1,440 and 86,400.
    case IntervalType::Hours: return kTicksPerDay / kTicksPerHour;
    case IntervalType::Minutes: return kTicksPerDay / kTicksPerMinute;
    case IntervalType::Seconds: return kTicksPerDay / kTicksPerSecond;
    default: return 0;
  }
}

std::string TimelineText(DateTime shown, int daysAgo) {
  // Counts full spans of 24 hours, not calendar days: 23:00 seen at 08:00 the next morning still
  // shows as "23:00". A time ahead of the clock also lands here.
  if (daysAgo < 1) return shown.ToString("H:mm");
  // The month and day read the same in every language.
  return daysAgo < 2 ? Text("[YESTERDAY]") : shown.ToString("M月d日");
}

}  // namespace

std::string GetDayOfTheWeek(int64_t value) {
  // Sunday is 7; 0 gives an empty text, like any other number outside the week.
  return value >= 1 && value <= std::ssize(kDayKeys) ? Text(kDayKeys[value - 1]) : "";
}

std::string GetShortMonthName(int month) {
  return month >= 1 && month <= std::ssize(kShortMonthKeys) ? Text(kShortMonthKeys[month - 1]) : "";
}

std::string GetPushNotificationIntervalText(IntervalType intervalType, int intervalValue) {
  const float unitsPerDay = UnitsPerDay(intervalType);
  if (unitsPerDay == 0) return "";
  // 25 hours are 25 / 24 days, rounded up to 2; 168 hours are exactly 7 and read as a week.
  const int days = static_cast<int>(std::ceil(static_cast<float>(intervalValue) / unitsPerDay));
  return days == std::ssize(kDayKeys) ? Text("[A_WEEK]") : Text("[DAYS]", days);
}

std::string GetTimelineDate(DateTime date) { return TimelineText(date, (QenEnv::Now() - date).Days()); }

std::string GetLocalTimelineDate(DateTime serverDate) {
  // Only the shown time is converted; subtracting the converted one would add the zone's offset to
  // the age.
  return TimelineText(ForeignVersionUtil::ConvertDateToLocalIfNeeded(serverDate), (QenEnv::Now() - serverDate).Days());
}

std::string GetRemindTimeText(DateTime endTime, bool showZeroSecond) {
  // Rounding up shows 0.2 seconds left as 1. The clamp holds a past end at 0 and has to precede
  // the cast, which is undefined for a double outside the range of int.
  const int seconds =
      static_cast<int>(std::clamp<double>(std::ceil((endTime - QenEnv::Now()).TotalSeconds()), 0, INT32_MAX));
  return Text("[REMAINING]", ItemUtil::GetDurationText(seconds, showZeroSecond || seconds == 0));
}

std::string ReplaceElapsedMonthsText(std::string_view originText, std::string_view monthsText) {
  return Replace(originText, "{elapsedMonths}", monthsText);
}

}  // namespace TextUtil

namespace ItemUtil {

std::string GetDurationText(int seconds, bool showZeroSecond) {
  const TimeSpan duration = TimeSpan::FromSeconds(seconds);
  std::string text;
  if (duration.Days() > 0) text += ToString(duration.Days()) + Text("[DAY]");
  if (duration.Hours() > 0) text += ToString(duration.Hours()) + Text("[HOUR]");
  if (duration.Minutes() > 0) text += ToString(duration.Minutes()) + Text("[MINUTES]");
  // 3,600 seconds give the hour alone, unless `showZeroSecond` adds the zero seconds.
  if (duration.Seconds() > 0 || showZeroSecond) text += ToString(duration.Seconds()) + Text("[SECONDS]");
  return text;
}

std::string GetWaterDurationText(int seconds) {
  return seconds == 0 ? Text("[NO_SPRINKLE_WATER]") : Text("[EVERY]", GetDurationText(seconds, false));
}

}  // namespace ItemUtil

}  // namespace velmora
