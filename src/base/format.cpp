/*
 * Fills the placeholders of a text from type-erased arguments. FormatArgs walks the braces and
 * hands what stands between them to Fill, which picks the argument, has FormatArg::ToString write
 * it by its kind, and pads the result. Numbers become plain decimal digits first, and Draw then
 * applies the pattern to those digits as text. A number pattern that cannot be read leaves the
 * digits as they are.
 */
#include "base/format.h"

#include <fmt/core.h>

#include <charconv>

#include "base/strings.h"

namespace velmora {
namespace {

constexpr int kMaxWidth = 200;

// A number as its decimal digits, so that rounding goes half away from zero on what a reader would see.
struct Decimal {
  bool isNegative = false;
  std::string whole;
  std::string fraction;

  // Also splits a picture: "#,0.0#" becomes "#,0" and "0#". Without a point the fraction is empty.
  static Decimal Parse(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative) text.remove_prefix(1);
    const size_t point = std::min(text.find('.'), text.size());
    return {isNegative, std::string(text.substr(0, point)), std::string(text.substr(std::min(point + 1, text.size())))};
  }

  void MultiplyByHundred() {
    fraction.resize(std::max<size_t>(fraction.size(), 2), '0');
    whole += fraction.substr(0, 2);
    fraction.erase(0, 2);
  }

  // To round 9.96 to one place, the 6 sets the carry, the 9 before it turns to 0 and passes it on,
  // so does the whole 9, and the inserted 1 gives 10.0. A shorter fraction is padded with zeros.
  void Round(size_t places) {
    bool carries = fraction.size() > places && fraction[places] >= '5';
    fraction.resize(places, '0');
    for (std::string* digits : {&fraction, &whole}) {
      for (auto digit = digits->rbegin(); carries && digit != digits->rend(); ++digit) {
        carries = *digit == '9';
        *digit = carries ? '0' : static_cast<char>(*digit + 1);
      }
    }
    if (carries) whole.insert(0, "1");
  }
};

// The prefix and suffix may point into the pattern, so a picture must not outlive it.
struct NumberPicture {
  std::string_view prefix;
  std::string_view suffix;
  size_t minWhole = 1;
  size_t minFraction = 0;
  size_t maxFraction = 0;
  bool isGrouped = false;
};

// Needs a pattern that is not empty. A letter alone means two places, or one digit for D. A
// picture such as "00" matches no letter and is left to CustomPicture.
std::optional<NumberPicture> StandardPicture(std::string_view pattern) {
  const std::optional<int> count = ParseInt(pattern.substr(1));
  if (pattern.size() > 1 && (!count || *count < 0 || *count > kMaxWidth)) return std::nullopt;
  const size_t places = count.value_or(2);
  switch (std::toupper(static_cast<unsigned char>(pattern[0]))) {
    case 'D': return NumberPicture{.minWhole = static_cast<size_t>(std::max(count.value_or(1), 1))};
    case 'F': return NumberPicture{.minFraction = places, .maxFraction = places};
    case 'N': return NumberPicture{.minFraction = places, .maxFraction = places, .isGrouped = true};
    case 'P': return NumberPicture{.suffix = "%", .minFraction = places, .maxFraction = places, .isGrouped = true};
    default: return std::nullopt;
  }
}

// The picture runs from the first # or 0 to the last, and the text around it is kept. Each 0 is a
// digit that must show: "#,0.0#" gives minWhole 1, minFraction 1, maxFraction 2 and grouping.
std::optional<NumberPicture> CustomPicture(std::string_view pattern) {
  const size_t first = pattern.find_first_of("#0");
  if (first == pattern.npos) return std::nullopt;
  const size_t end = pattern.find_last_of("#0") + 1;
  const Decimal digits = Decimal::Parse(pattern.substr(first, end - first));
  return NumberPicture{.prefix = pattern.substr(0, first),
                       .suffix = pattern.substr(end),
                       .minWhole = static_cast<size_t>(std::ranges::count(digits.whole, '0')),
                       .minFraction = static_cast<size_t>(std::ranges::count(digits.fraction, '0')),
                       .maxFraction = digits.fraction.size(),
                       .isGrouped = Contains(digits.whole, ",")};
}

std::string Draw(Decimal number, const NumberPicture& picture) {
  // Scaling comes before rounding, so 0.125 with "P0" gives 13%.
  if (picture.suffix.ends_with('%')) number.MultiplyByHundred();
  number.Round(picture.maxFraction);
  auto& [isNegative, whole, fraction] = number;
  while (fraction.size() > picture.minFraction && fraction.ends_with('0')) fraction.pop_back();
  whole.erase(0, whole.find_first_not_of('0'));
  // Judged after rounding, so -0.04 with "F1" is "0.0" without a sign.
  const bool isZero = whole.empty() && fraction.find_first_not_of('0') == fraction.npos;
  if (whole.size() < picture.minWhole) whole.insert(0, picture.minWhole - whole.size(), '0');
  // Works from the right, so that an insertion does not shift the later ones: 1234567 gets commas
  // at 4, then at 1.
  for (auto at = std::ssize(whole) - 3; picture.isGrouped && at > 0; at -= 3) whole.insert(at, ",");
  return fmt::format("{}{}{}{}{}{}", isNegative && !isZero ? "-" : "", picture.prefix, whole,
                     fraction.empty() ? "" : ".", fraction, picture.suffix);
}

std::string FormatDigits(std::string digits, std::string_view pattern) {
  if (pattern.empty()) return digits;
  std::optional<NumberPicture> picture = StandardPicture(pattern);
  if (!picture) picture = CustomPicture(pattern);
  return picture ? Draw(Decimal::Parse(digits), *picture) : digits;
}

template <class Integer>
std::string FormatInteger(Integer value, std::string_view pattern) {
  if (!pattern.starts_with('X') && !pattern.starts_with('x')) return FormatDigits(std::to_string(value), pattern);
  const int width = std::clamp(ParseInt(pattern.substr(1)).value_or(1), 1, kMaxWidth);
  // A negative value is taken as 64 bits, so -1 gives sixteen digits f whatever its type was.
  const std::string digits = fmt::format("{:0{}x}", static_cast<uint64_t>(value), width);
  return pattern[0] == 'X' ? ToUpper(digits) : digits;
}

template <class Real>
std::string FormatReal(Real value, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char digits[400];
  // Writes the shortest digits that read back as the same Real, so 0.1f is "0.1". A negative zero
  // loses its sign.
  char* end = std::to_chars(std::begin(digits), std::end(digits), value == 0 ? 0 : value, std::chars_format::fixed).ptr;
  return FormatDigits({digits, end}, pattern);
}

// The text for what stands between two braces, if that is a placeholder with an argument.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args) {
  // The colon is found first, so that in "1,-8:#,0" the comma of the pattern is not taken for that
  // of the width.
  const size_t colon = placeholder.find(':');
  const std::string_view head = placeholder.substr(0, colon);
  const size_t comma = head.find(',');
  const std::optional<int> index = ParseInt(head.substr(0, comma));
  const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
  if (!index || !width || *index < 0 || *index >= std::ssize(args)) return std::nullopt;

  const std::string text = args[*index].ToString(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
  if (*width == 0) return text;
  // A negative width pads on the right. Clamping before abs keeps the lowest int from overflowing,
  // and max stops a text longer than the width from asking for a negative count.
  const std::string padding(std::max(std::abs(std::clamp(*width, -kMaxWidth, kMaxWidth)) - Utf16Length(text), 0), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
  switch (_kind) {
    case Kind::Text: return std::string(_text);
    case Kind::Character: return std::string(1, static_cast<char>(_integer));
    case Kind::Bool: return _integer ? "True" : "False";
    case Kind::Signed: return FormatInteger(_integer, pattern);
    case Kind::Unsigned: return FormatInteger(static_cast<uint64_t>(_integer), pattern);
    case Kind::Float: return FormatReal(static_cast<float>(_real), pattern);
    case Kind::Double: return FormatReal(_real, pattern);
    case Kind::Enum: return pattern.empty() ? _names->NameOf(_integer) : FormatInteger(_integer, pattern);
    case Kind::DateTime: return DateTime(_integer).ToString(pattern.empty() ? "yyyy/MM/dd H:mm:ss" : pattern);
    case Kind::TimeSpan: return pattern.empty() ? TimeSpan(_integer).ToString() : TimeSpan(_integer).ToString(pattern);
  }
  return {};
}

// Filled text is not scanned again, so braces in an argument stay as they are.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string text;
  for (size_t brace = 0; (brace = format.find_first_of("{}")) != format.npos;) {
    text += format.substr(0, brace);
    format.remove_prefix(brace);
    const size_t end = format[0] == '{' ? format.find('}') : format.npos;
    if (const auto filled = end == format.npos ? std::nullopt : Fill(format.substr(1, end - 1), args)) {
      text += *filled;
      format.remove_prefix(end + 1);
    } else {
      // In "{{0}}" Fill refuses "{0", so one brace is written and two are skipped; the "}}" goes
      // the same way, which leaves "{0}".
      text += format[0];
      format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
    }
  }
  return text += format;
}

}  // namespace velmora
