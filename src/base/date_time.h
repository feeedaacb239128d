// Zoneless date-times and durations, both counted in ticks of 100 ns.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/describe.h"

namespace velmora {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

VELMORA_ENUM(DayOfWeek, int32_t, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : _ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  static constexpr TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }
  static constexpr TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
  static constexpr TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
  static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }

  // Reads "[-][d.]hh:mm[:ss[.fffffff]]".
  static std::optional<TimeSpan> TryParse(std::string_view text);

  constexpr int64_t Ticks() const { return _ticks; }

  // The components, each with the sign of the whole.
  constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }

  // "[-][d.]hh:mm:ss[.fffffff]", the form on the wire.
  std::string ToString() const;
  // A pattern of d, h, m, s and f, such as "hh:mm"; the sign is not written.
  std::string ToString(std::string_view pattern) const;

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr TimeSpan operator*(double factor) const { return FromUnits(factor, _ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  // Saturates well inside the range, so that the sum of a date and any such span cannot overflow; rounds half away
  // from zero. The whole units are counted exactly and only the fraction in floating point, which needs no wider type
  // than double (clang 19 drops the result of x87 long double arithmetic inlined into a loop, at -O1 and above).
  static constexpr TimeSpan FromUnits(double count, int64_t unit) {
    constexpr int64_t kLimit = 4'000'000'000'000'000'000;
    const double unitsAtMost = static_cast<double>(kLimit / unit);
    if (count <= -unitsAtMost) return TimeSpan(-kLimit);
    if (!(count < unitsAtMost)) return TimeSpan(kLimit);
    const auto whole = static_cast<int64_t>(count);
    const double fraction = (count - static_cast<double>(whole)) * static_cast<double>(unit);
    const int64_t ticks = whole * unit + static_cast<int64_t>(fraction + (fraction < 0 ? -0.5 : 0.5));
    return TimeSpan(ticks < -kLimit ? -kLimit : ticks < kLimit ? ticks : kLimit);
  }

  int64_t _ticks = 0;
};

// A wall time in the years 1 to 9999; arithmetic stops at either end. The default is 0001-01-01 00:00.
class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : _ticks(ticks < 0 ? 0 : ticks < kMaxTicks ? ticks : kMaxTicks) {}
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
  // 1970-01-01 00:00.
  static constexpr DateTime UnixEpoch() { return DateTime(719'162 * kTicksPerDay); }
  // The machine's clock. The game takes its time from the platform's clock or the server's instead.
  static DateTime SystemUtcNow();

  // Reads "yyyy-M-d" or "yyyy/M/d", then optionally "T" or a space and "H:mm[:ss[.fffffff]]". A zone at the end
  // ("Z", "+09:00") is accepted and ignored.
  static std::optional<DateTime> TryParse(std::string_view text);
  // The same, but throws std::invalid_argument.
  static DateTime Parse(std::string_view text);
  // Reads a text that follows a pattern of y, M, d, H, m and s, such as "yyyyMMdd".
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  constexpr velmora::DayOfWeek DayOfWeek() const { return velmora::DayOfWeek((_ticks / kTicksPerDay + 1) % 7); }
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
  constexpr DateTime Date() const { return *this - TimeOfDay(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % kTicksPerDay); }

  // A day that the new month lacks becomes its last day.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }
  constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  constexpr DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  constexpr DateTime AddTicks(int64_t ticks) const { return *this + TimeSpan(ticks); }

  // "yyyy-MM-ddTHH:mm:ss" and as many fraction digits as are needed, the form on the wire.
  std::string ToString() const;
  // A pattern of y, M, d, H, h, m, s, f and tt, such as "yyyy/M/d H:mm". "ddd" and "MMM" are English names; a
  // backslash or single quotes keep letters as they are.
  std::string ToString(std::string_view pattern) const;

  constexpr auto operator<=>(const DateTime&) const = default;
  constexpr DateTime operator+(TimeSpan span) const {
    return span.Ticks() > kMaxTicks ? MaxValue() : DateTime(_ticks + span.Ticks());
  }
  constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

  int64_t _ticks = 0;
};

// The offset of a zone from UTC, as "+09:00".
std::string ZoneDesignator(TimeSpan utcOffset);

}  // namespace velmora
