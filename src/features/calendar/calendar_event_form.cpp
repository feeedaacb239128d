/*
 * Translates the form's alert and repeat between three shapes: the option picked, the interval
 * held while editing and the interval stored in the event. A repeat is stored as it is held, while
 * an alert is held in days and stored as minutes before the event. Reading an alert back therefore
 * takes two calls, AlertOptionOf for the day and SliderStepOf for the time.
 */
#include "features/calendar/calendar_event_form.h"

#include <cmath>
#include <optional>

#include "rules/game_calendar.h"

namespace velmora::CalendarEventForm {
namespace {

constexpr int kMinutesPerDay = 24 * 60;

}  // namespace

FormInterval HeldAlert(AlertSettingType option) {
  switch (option) {
    case AlertSettingType::OneDayAgo: return {IntervalType::Days, 1};
    case AlertSettingType::OneWeekAgo: return {IntervalType::Days, 7};
    case AlertSettingType::None: break;
  }
  return {};
}

FormInterval HeldRepeat(RepeatSettingType option) {
  switch (option) {
    case RepeatSettingType::OneWeek: return {IntervalType::Days, 7};
    case RepeatSettingType::OneMonth: return {IntervalType::Months, 1};
    case RepeatSettingType::OneYear: return {IntervalType::Years, 1};
    case RepeatSettingType::None: break;
  }
  return {};
}

std::optional<AlertSettingType> AlertOptionOf(FormInterval stored) {
  if (stored.type == IntervalType::None) return AlertSettingType::None;
  if (stored.type != IntervalType::Minutes) return std::nullopt;
  // Rounding up undoes the time of day. An alert at 19:00 on the day before a midnight event is
  // 300 minutes, which gives 1; one at 19:00 a week before is 8940 minutes, 6.2 days, which gives
  // 7.
  const int days = static_cast<int>(std::ceil(stored.value / static_cast<double>(kMinutesPerDay)));
  if (days == 1) return AlertSettingType::OneDayAgo;
  if (days == 7) return AlertSettingType::OneWeekAgo;
  return std::nullopt;
}

std::optional<RepeatSettingType> RepeatOptionOf(FormInterval stored) {
  if (stored.type == IntervalType::None) return RepeatSettingType::None;
  if (stored == FormInterval{IntervalType::Years, 1}) return RepeatSettingType::OneYear;
  if (stored == FormInterval{IntervalType::Months, 1}) return RepeatSettingType::OneMonth;
  // The match is exact, so 14 days fits no option.
  if (stored == FormInterval{IntervalType::Days, 7}) return RepeatSettingType::OneWeek;
  return std::nullopt;
}

FormInterval StoredAlert(DateTime date, FormInterval held, int hour, int minute) {
  if (held.type == IntervalType::None) return {};
  // A held alert that no choice made (one kept from the stored event) is in minutes: its day, at the slider's time.
  const DateTime day = DateTimeExtends::SubtractInterval(date, held.type, held.value).Date();
  const DateTime alert = day + TimeSpan(hour, minute, 0);
  // For a date of 10 May 00:00, one day held and 19:00, the alert is 9 May 19:00 and 300 minutes
  // are stored.
  return {IntervalType::Minutes, static_cast<int>((date - alert).TotalMinutes())};
}

int SliderStepOf(DateTime nextEventDate, FormInterval stored) {
  if (stored.type == IntervalType::None) return kDefaultSliderStep;
  const DateTime alert = DateTimeExtends::SubtractInterval(nextEventDate, stored.type, stored.value);
  // Whole division rounds down to a step: 19:10 is 1150 minutes and gives step 38. The latest
  // minute, 23:59, gives 47, so the result stays within the slider's range.
  return (alert.Hour() * 60 + alert.Minute()) / kSliderMinutesPerStep;
}

}  // namespace velmora::CalendarEventForm
