/*
 * Turns wall times and durations, both held as ticks, into text and back. Reading goes one way: a
 * Scanner takes digits and separators off the front of the text into a Parts, and Compose or
 * TimeOf then checks the ranges and makes the ticks, so the scanner itself judges only the shape.
 * Writing by pattern goes through Expand, which cuts the pattern into runs of one letter and asks
 * a callback of TimeSpan or DateTime for the text of a run. The machine's clock is read with a
 * shared atomic shift added, which SystemClock::Move changes.
 */
#include "base/date_time.h"

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <cstdlib>

#include "base/enum.h"
#include "base/process_state.h"
#include "base/strings.h"
#include "base/system_clock.h"

namespace velmora {
namespace {

constexpr int kFractionDigits = 7;
constexpr int kLastYear = 9999;
// The day of tick 0. Calendar dates are counted in whole days from here, both when ticks are made
// and when they are read.
constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;
constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};

// The defaults are the first moment a DateTime can hold, so a text or pattern that leaves out a
// part still composes. `fraction` is in ticks. The DateTime constructor fills these in order from
// a brace list, so the order of the fields matters.
struct Parts {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int fraction = 0;
};

// The division drops the time of day. It would round the wrong way below zero, but DateTime clamps
// its ticks to 0 or more.
std::chrono::year_month_day CalendarDate(int64_t ticks) { return kFirstDay + std::chrono::days(ticks / kTicksPerDay); }

bool Within(int value, int first, int last) { return first <= value && value <= last; }

// Refuses 24:00 and a leap second, 23:59:60, rather than carrying them into the next day or
// minute.
std::optional<TimeSpan> TimeOf(const Parts& parts) {
  if (!Within(parts.hour, 0, 23) || !Within(parts.minute, 0, 59) || !Within(parts.second, 0, 59)) return std::nullopt;
  return TimeSpan(parts.hour, parts.minute, parts.second) + TimeSpan(parts.fraction);
}

std::optional<DateTime> Compose(const Parts& parts) {
  const std::optional<TimeSpan> time = TimeOf(parts);
  if (!time || !Within(parts.year, 1, kLastYear) || !Within(parts.month, 1, 12)) return std::nullopt;
  // The month has to be checked before this line, because DaysInMonth throws for a month outside 1
  // to 12 and callers here expect nullopt.
  if (!Within(parts.day, 1, DateTime::DaysInMonth(parts.year, parts.month))) return std::nullopt;
  const std::chrono::sys_days date = std::chrono::year(parts.year) / parts.month / parts.day;
  return DateTime((date - kFirstDay).count() * kTicksPerDay) + *time;
}

// Reads from the front of a text that must outlive it. A method that fails may already have
// consumed characters, so callers give up on failure and do not try another reading from the same
// place.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  bool AtEnd() const { return _rest.empty(); }

  bool SkipOneOf(std::string_view characters) {
    if (AtEnd() || characters.find(_rest.front()) == characters.npos) return false;
    _rest.remove_prefix(1);
    return true;
  }

  // Stops after `maxDigits` even when more digits follow, which lets "20240105" be read as 2024,
  // 01 and 05 with no separators. `value` is overwritten even if too few digits are found. The
  // widest call takes 8 digits, which fits an int.
  bool Number(int& value, int minDigits, int maxDigits) {
    int digits = 0;
    for (value = 0; digits < maxDigits && AtDigit(); ++digits) value = value * 10 + TakeDigit();
    return digits >= minDigits;
  }

  bool Time(Parts& parts) {
    if (!Number(parts.hour, 1, 2) || !SkipOneOf(":") || !Number(parts.minute, 1, 2)) return false;
    // Without a second colon the time ends at the minutes, and the seconds keep their default of
    // 0.
    if (!SkipOneOf(":")) return true;
    return Number(parts.second, 1, 2) && (!SkipOneOf(".") || Fraction(parts.fraction));
  }

  // True also when there is no zone at all. After a sign, two digits of hours are required, while
  // the colon and the minutes may be missing: "+09:00", "+0900" and "+09" pass, "+9" does not.
  bool OptionalZone() {
    if (SkipOneOf("Z") || !SkipOneOf("+-")) return true;
    int ignored = 0;
    if (!Number(ignored, 2, 2)) return false;
    SkipOneOf(":");
    return Number(ignored, 0, 2);
  }

 private:
  bool AtDigit() const { return !AtEnd() && Within(_rest.front(), '0', '9'); }

  int TakeDigit() {
    const int digit = _rest.front() - '0';
    _rest.remove_prefix(1);
    return digit;
  }

  bool Fraction(int& ticks) {
    if (!AtDigit()) return false;
    // Pads to seven digits, so the number comes out in ticks: ".5" becomes 5'000'000. Further
    // digits are then consumed and dropped without rounding. `ticks` must be 0 on entry, as it is
    // in a fresh Parts.
    for (int i = 0; i < kFractionDigits; ++i) ticks = ticks * 10 + (AtDigit() ? TakeDigit() : 0);
    while (AtDigit()) TakeDigit();
    return true;
  }

  std::string_view _rest;
};

// The pattern must not be empty. When one letter fills it, find_first_not_of gives npos and the
// minimum turns that into the size: "yyyy/M" gives 4, "dd" gives 2.
size_t RunLength(std::string_view pattern) { return std::min(pattern.find_first_not_of(pattern[0]), pattern.size()); }

// The width is a minimum; longer numbers are not cut, so 123 at width 2 stays "123".
std::string Padded(int64_t value, size_t width) { return fmt::format("{:0{}}", value, width); }

std::string FractionDigits(int64_t ticks, size_t count) {
  // Padding to seven digits before cutting keeps the leading zeros: 50'000 ticks are "0050000",
  // and three digits of that are "005", or 5 ms. The cut truncates, and asking for more than seven
  // digits still gives seven.
  return Padded(std::abs(ticks % kTicksPerSecond), kFractionDigits).substr(0, count);
}

// `field` gives the text for a run of one letter, or nothing when the letter has no meaning.
std::string Expand(std::string_view pattern, const std::function<std::optional<std::string>(char, size_t)>& field) {
  std::string text;
  while (!pattern.empty()) {
    size_t used = RunLength(pattern);
    if (pattern[0] == '\\') {
      text += pattern.substr(1, 1);
      // One backslash covers just the next character, whatever the length of the run. At the end
      // of the pattern it adds nothing.
      used = 2;
    } else if (pattern[0] == '\'') {
      // A quote that is not closed runs to the end of the pattern. `used` is then one more than
      // what is left, which is why the removal below is capped.
      const size_t end = std::min(pattern.find('\'', 1), pattern.size());
      text += pattern.substr(1, end - 1);
      used = end + 1;
    } else {
      text += field(pattern[0], used).value_or(std::string(pattern.substr(0, used)));
    }
    pattern.remove_prefix(std::min(used, pattern.size()));
  }
  return text;
}

std::string NameOrNumber(std::string_view name, int number, size_t run) {
  // One or two letters give the number, three the first three letters of the name, four or more
  // the whole name.
  if (run <= 2) return Padded(number, run);
  return std::string(run == 3 ? name.substr(0, 3) : name);
}

}  // namespace

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  // The most whole days that, with a time of up to 23:59:59.9999999 added, still fit in 64 bits of
  // ticks.
  constexpr int kMaxDays = 10'675'198;
  const std::string trimmed = Trim(text);
  Scanner scanner(trimmed);
  const bool isNegative = scanner.SkipOneOf("-");
  // Days come before a "." that precedes the time, or stand alone as a bare number.
  const bool hasTime = trimmed.find(':') != std::string::npos;
  // Only a "." ahead of the first ":" marks days: "1.02:03:04" has one day, whereas in
  // "02:03:04.5" the dot starts the fraction.
  const bool hasDays = !hasTime || trimmed.find('.') < trimmed.find(':');
  int days = 0;
  if (hasDays && !(scanner.Number(days, 1, 8) && (!hasTime || scanner.SkipOneOf(".")))) return std::nullopt;
  Parts parts;
  if ((hasTime && !scanner.Time(parts)) || !scanner.AtEnd() || days > kMaxDays) return std::nullopt;
  const std::optional<TimeSpan> time = TimeOf(parts);
  if (!time) return std::nullopt;
  const TimeSpan span = TimeSpan(days * kTicksPerDay) + *time;
  // The sign covers days and time together, so "-1.12:00" is minus 36 hours.
  return isNegative ? -span : span;
}

std::string TimeSpan::ToString() const {
  // The pattern form drops the sign, so it is put in front here once: minus 36 hours has the
  // components -1 and -12 and is written "-1.12:00:00".
  return (_ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss") +
         (_ticks % kTicksPerSecond != 0 ? ToString(".fffffff") : "");
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  return Expand(pattern, [this](char letter, size_t run) -> std::optional<std::string> {
    switch (letter) {
      case 'd': return Padded(std::abs(Days()), run);
      case 'h': return Padded(std::abs(Hours()), run);
      case 'm': return Padded(std::abs(Minutes()), run);
      case 's': return Padded(std::abs(Seconds()), run);
      case 'f': return FractionDigits(_ticks, run);
      default: return std::nullopt;
    }
  });
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const std::optional<DateTime> composed = Compose({year, month, day, hour, minute, second});
  if (!composed || !Within(millisecond, 0, 999)) {
    throw std::out_of_range(fmt::format("No such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  // Compose has left the fraction at 0, and at most 999 ms is added, so the sum stays within the
  // same second.
  _ticks = composed->_ticks + millisecond * kTicksPerMillisecond;
}

namespace {

// As the owner of the phone has moved the clock. It is read from any thread, so the process's state puts it back in
// place rather than making it anew.
std::atomic<int64_t> systemClockShift;
const ForgetWithProcess kClockBack([] { systemClockShift = 0; });

}  // namespace

DateTime DateTime::SystemUtcNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  return UnixEpoch().AddTicks(duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count() +
                              systemClockShift);
}

// Moves add up: two of one hour put the clock two hours ahead, and a negative one takes it back.
void SystemClock::Move(TimeSpan shift) { systemClockShift += shift.Ticks(); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  if (text.starts_with("/Date(") && text.ends_with(")/")) {
    // 6 is the length of "/Date(" and 8 that of both ends together. The ends cannot overlap, so
    // the length does not go below zero.
    const std::optional<int64_t> milliseconds = ParseLong(text.substr(6, text.size() - 8));
    if (!milliseconds) return std::nullopt;
    // A count beyond the range of DateTime is clamped to its first or last moment, unlike an
    // impossible date in the other form, which gives nullopt.
    return UnixEpoch().AddMilliseconds(static_cast<double>(*milliseconds));
  }
  Scanner scanner(text);
  Parts parts;
  const bool hasDate = scanner.Number(parts.year, 4, 4) && scanner.SkipOneOf("-/") &&
                       scanner.Number(parts.month, 1, 2) && scanner.SkipOneOf("-/") && scanner.Number(parts.day, 1, 2);
  if (!hasDate) return std::nullopt;
  // Once a "T" or a space is there, a time must follow, so a trailing space makes the text
  // invalid. The zone does not shift the result: "2024-01-05T10:00+09:00" is 10:00.
  if (scanner.SkipOneOf("T ") && !(scanner.Time(parts) && scanner.OptionalZone())) return std::nullopt;
  return scanner.AtEnd() ? Compose(parts) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
  if (const std::optional<DateTime> parsed = TryParse(text)) return *parsed;
  throw std::invalid_argument(fmt::format("Not a date: \"{}\"", text));
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
  constexpr std::string_view kLetters = "yMdHms";
  // Runs parallel to `kLetters`: the position of a letter there picks the member here, so both
  // must change together.
  constexpr int Parts::* kMembers[] = {&Parts::year, &Parts::month,  &Parts::day,
                                       &Parts::hour, &Parts::minute, &Parts::second};
  Scanner scanner(text);
  Parts parts;
  while (!pattern.empty()) {
    const size_t letter = kLetters.find(pattern[0]);
    // A character outside `kLetters` has to appear in the text as it is, one at a time. That
    // includes quotes and backslashes, which have no special meaning here as they do in Expand.
    const int run = letter == kLetters.npos ? 1 : std::min(static_cast<int>(RunLength(pattern)), 4);
    // The run is the least number of digits, and a single letter also accepts two: "M" reads "1"
    // or "12", "yyyy" exactly four. "yy" reads "24" as the year 24.
    const bool matches = letter == kLetters.npos ? scanner.SkipOneOf(pattern.substr(0, 1))
                                                 : scanner.Number(parts.*kMembers[letter], run, std::max(run, 2));
    if (!matches) return std::nullopt;
    pattern.remove_prefix(run);
  }
  return scanner.AtEnd() ? Compose(parts) : std::nullopt;
}

bool DateTime::IsLeapYear(int year) { return std::chrono::year(year).is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
  if (!Within(month, 1, 12)) throw std::out_of_range(fmt::format("No such month: {}", month));
  return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day())); }
// Days() drops the time of day, and the 1 makes January 1 day 1 rather than 0.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::AddMonths(int months) const {
  // Months counted from year 0, so 12 is January of year 1. From 2024-01-31, one month on is 2024
  // * 12 + 0 + 1 = 24289, which splits into year 2024 and month 2, and the day becomes 29. The 64
  // bits keep a large `months` from overflowing the sum.
  const int64_t index = int64_t{Year()} * 12 + Month() - 1 + months;
  if (index < 12) return MinValue();
  if (index / 12 > kLastYear) return MaxValue();
  const int year = static_cast<int>(index / 12);
  const int month = static_cast<int>(index % 12) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString() const {
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
  if (_ticks % kTicksPerSecond == 0) return text;
  text += "." + FractionDigits(_ticks, kFractionDigits);
  // Whole seconds have returned above, so some digit is not zero and the erasing stops before it
  // reaches the dot.
  text.erase(text.find_last_not_of('0') + 1);
  return text;
}

std::string DateTime::ToString(std::string_view pattern) const {
  return Expand(pattern, [this](char letter, size_t run) -> std::optional<std::string> {
    // Longer runs of these letters still give two digits. Year, month, day and fraction use the
    // full run instead.
    const size_t width = std::min<size_t>(run, 2);
    switch (letter) {
      case 'y': return Padded(run <= 2 ? Year() % 100 : Year(), run);
      case 'M': return NameOrNumber(kMonthNames[Month() - 1], Month(), run);
      case 'd': return NameOrNumber(EnumName(DayOfWeek()), Day(), run);
      case 'H': return Padded(Hour(), width);
      // Maps 0 and 12 to 12, and 13 to 1: (13 + 11) % 12 + 1.
      case 'h': return Padded((Hour() + 11) % 12 + 1, width);
      case 'm': return Padded(Minute(), width);
      case 's': return Padded(Second(), width);
      case 'f': return FractionDigits(_ticks, run);
      // Takes the first `width` characters, so "t" gives "A" and "tt" gives "AM". A width above 2
      // would read past the literal.
      case 't': return std::string(Hour() < 12 ? "AM" : "PM", width);
      default: return std::nullopt;
    }
  });
}

std::string ZoneDesignator(TimeSpan utcOffset) {
  // The sign is taken from the whole offset, because the hours alone lose it: minus 30 minutes has
  // 0 hours and is written "-00:30".
  return fmt::format("{}{:02}:{:02}", utcOffset < TimeSpan() ? '-' : '+', std::abs(utcOffset.Hours()),
                     std::abs(utcOffset.Minutes()));
}

}  // namespace velmora
