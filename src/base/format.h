// Positional text formatting: Format("{0} has {1:#,0} seeds since {2:yyyy/M/d}", name, count, date).
//
// A placeholder is "{index[,width][:pattern]}". Numbers take "D2", "F1", "N0", "P0", "X2" or a picture such as "#,0",
// "00" and "0.0#"; dates and durations take the patterns of their ToString. "{{" and "}}" are single braces. Anything
// else in braces, and an index without an argument, stays as it is.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/date_time.h"
#include "base/enum.h"

namespace velmora {

// One argument. It only refers to a text, so it must not outlive the call that it was made for.
class FormatArg {
 public:
  FormatArg(std::string_view text) : _kind(Kind::Text), _text(text) {}
  FormatArg(const std::string& text) : FormatArg(std::string_view(text)) {}
  FormatArg(const char* text) : FormatArg(std::string_view(text)) {}
  FormatArg(float value) : _kind(Kind::Float), _real(value) {}
  FormatArg(double value) : _kind(Kind::Double), _real(value) {}
  FormatArg(DateTime value) : _kind(Kind::DateTime), _integer(value.Ticks()) {}
  FormatArg(TimeSpan value) : _kind(Kind::TimeSpan), _integer(value.Ticks()) {}

  template <std::integral T>
  FormatArg(T value)
      : _kind(std::is_same_v<T, bool>   ? Kind::Bool
              : std::is_same_v<T, char> ? Kind::Character
              : std::is_signed_v<T>     ? Kind::Signed
                                        : Kind::Unsigned),
        _integer(static_cast<int64_t>(value)) {}

  // Written by name, or as a number when there is a pattern.
  template <DescribedEnum E>
  FormatArg(E value) : _kind(Kind::Enum), _integer(static_cast<int64_t>(value)), _names(&EnumTableOf<E>()) {}

  std::string ToString(std::string_view pattern = {}) const;

 private:
  enum class Kind { Text, Character, Bool, Signed, Unsigned, Float, Double, Enum, DateTime, TimeSpan };

  Kind _kind;
  std::string_view _text;
  int64_t _integer = 0;
  double _real = 0;
  const EnumTable* _names = nullptr;
};

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatArgs(format, {});
  } else {
    const FormatArg erased[] = {args...};
    return FormatArgs(format, erased);
  }
}

// One value: ToString(1234, "#,0") is "1,234".
inline std::string ToString(const FormatArg& value, std::string_view pattern = {}) { return value.ToString(pattern); }

// The values of a range with a separator between them.
template <class Range>
std::string Join(std::string_view separator, const Range& values) {
  std::string joined;
  bool isFirst = true;
  for (const auto& value : values) {
    if (!isFirst) joined += separator;
    joined += FormatArg(value).ToString();
    isFirst = false;
  }
  return joined;
}

}  // namespace velmora
