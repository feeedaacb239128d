// Everyday work on UTF-8 text. Malformed input is never an error here: a stray byte counts as U+FFFD.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"

namespace velmora {

using Bytes = std::vector<uint8_t>;

// Binary data is held in std::string, except in wire records, which use Bytes.
inline Bytes ToBytes(std::string_view data) { return {data.begin(), data.end()}; }
inline std::string FromBytes(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

// Empty parts are kept: an empty text is one empty part. Join is in base/format.h.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// White space is Unicode's, the ideographic space among it.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
bool IsBlank(std::string_view text);

// These know only the letters of ASCII.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text must be the number, apart from white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

bool IsValidUtf8(std::string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

int Utf16Length(std::string_view text);
// Positions count UTF-16 units and may lie past the end. A character that is only half inside is left out.
std::string Utf16Substring(std::string_view text, int start, int length = INT32_MAX);
inline std::string Utf16Left(std::string_view text, int length) { return Utf16Substring(text, 0, length); }

// What a reader takes for one character: a letter with its accents, a flag, a family of emoji.
std::vector<std::string> Graphemes(std::string_view text);
int GraphemeLength(std::string_view text);
std::string GraphemeLeft(std::string_view text, int length);

// Escapes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);
// Leaves "+" and malformed escapes as they are.
std::string UrlUnescape(std::string_view text);

std::string ToBase64(std::string_view data);
// With "-" and "_", and without padding.
std::string ToBase64Url(std::string_view data);
// Reads either alphabet, padded or not.
std::optional<std::string> FromBase64(std::string_view text);

// In lower case.
std::string ToHex(std::string_view data);
std::optional<std::string> FromHex(std::string_view text);

}  // namespace velmora
