// The choices of the calendar's form and how each is stored in an event: the alert before the day, at a time of day,
// and the repeat.
#pragma once

#include <optional>

#include "base/date_time.h"
#include "master/enums/pair.h"

namespace velmora::CalendarEventForm {

enum class AlertSettingType { None = 0, OneDayAgo = 1, OneWeekAgo = 2 };
enum class RepeatSettingType { None = 0, OneWeek = 1, OneMonth = 2, OneYear = 3 };

struct FormInterval {
  IntervalType type = IntervalType::None;
  int value = 0;
  bool operator==(const FormInterval&) const = default;
};

inline constexpr int kSliderMinutesPerStep = 30;
inline constexpr int kSliderLastStep = 47;
inline constexpr int kDefaultSliderStep = 38;  // 19:00

// The interval held while the form is open, for each choice.
FormInterval HeldAlert(AlertSettingType option);
FormInterval HeldRepeat(RepeatSettingType option);

// The choice that a stored alert or repeat stands for; none when it fits no choice, and then it is kept as it is.
std::optional<AlertSettingType> AlertOptionOf(FormInterval stored);
std::optional<RepeatSettingType> RepeatOptionOf(FormInterval stored);

// The minutes from the alert, on the day `held` before `date` at the given time of day, to `date`.
FormInterval StoredAlert(DateTime date, FormInterval held, int hour, int minute);
// Where the slider stands for a stored alert: the time of day of the alert moment.
int SliderStepOf(DateTime nextEventDate, FormInterval stored);

}  // namespace velmora::CalendarEventForm
