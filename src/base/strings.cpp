#include "base/strings.h"

#include <charconv>

namespace velmora {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kHexDigits = "0123456789abcdef";

char Lower(char c) { return 'A' <= c && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return 'a' <= c && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  const char* first = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-"));
  const char* last = trimmed.data() + trimmed.size();
  Number value{};
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts = Split(text, separator);
  std::erase(parts, "");
  return parts;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(to, Split(text, from));
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string UrlEscape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool isUnreserved = ('a' <= Lower(c) && Lower(c) <= 'z') || Contains("0123456789-._~", {&c, 1});
    escaped += isUnreserved ? std::string(1, c) : "%" + ToUpper(ToHex({&c, 1}));
  }
  return escaped;
}

std::string UrlUnescape(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const auto byte = text[0] == '%' && text.size() >= 3 ? FromHex(text.substr(1, 2)) : std::nullopt;
    plain += byte ? byte->front() : text[0];
    text.remove_prefix(byte ? 3 : 1);
  }
  return plain;
}

std::string ToBase64(std::string_view data) {
  std::string text;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : data) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kBase64Digits[bits >> (bitCount - 6) & 63];
  }
  if (bitCount > 0) text += kBase64Digits[bits << (6 - bitCount) & 63];
  return text.append((4 - text.size() % 4) % 4, '=');
}

std::string ToBase64Url(std::string_view data) {
  std::string text = ToBase64(data);
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  std::erase(text, '=');
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  while (text.ends_with('=')) text.remove_suffix(1);
  if (text.size() % 4 == 1) return std::nullopt;
  std::string data;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char c : text) {
    const size_t digit = kBase64Digits.find(c == '-' ? '+' : c == '_' ? '/' : c);
    if (digit == kBase64Digits.npos) return std::nullopt;
    bits = bits << 6 | static_cast<uint32_t>(digit);
    bitCount += 6;
    if (bitCount < 8) continue;
    bitCount -= 8;
    data += static_cast<char>(bits >> bitCount);
  }
  return data;
}

std::string ToHex(std::string_view data) {
  std::string text;
  for (const unsigned char byte : data) text += {kHexDigits[byte >> 4], kHexDigits[byte & 15]};
  return text;
}

std::optional<std::string> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string data;
  for (size_t i = 0; i < text.size(); i += 2) {
    const size_t high = kHexDigits.find(Lower(text[i]));
    const size_t low = kHexDigits.find(Lower(text[i + 1]));
    if (high == kHexDigits.npos || low == kHexDigits.npos) return std::nullopt;
    data += static_cast<char>(high << 4 | low);
  }
  return data;
}

}  // namespace velmora
