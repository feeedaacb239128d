// The functions of base/strings.h that must know Unicode.

#include "base/strings.h"

namespace velmora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kJoiner = 0x200D;

struct CodeRange {
  char32_t first;
  char32_t last;
};

constexpr CodeRange kSpaces[] = {{0x09, 0x0D},     {0x20, 0x20},     {0x85, 0x85},     {0xA0, 0xA0},
                                 {0x1680, 0x1680}, {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F},
                                 {0x205F, 0x205F}, {0x3000, 0x3000}};

// Marks, joiners, selectors, skin tones and tags, which attach to what stands before them.
constexpr CodeRange kExtenders[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD},   {0x0610, 0x061A},   {0x064B, 0x065F},  {0x0900, 0x0903},
    {0x093A, 0x093C}, {0x093E, 0x094F}, {0x0E31, 0x0E31},   {0x0E33, 0x0E3A},   {0x0E47, 0x0E4E},  {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF}, {0x200C, 0x200D}, {0x20D0, 0x20FF},   {0x302A, 0x302F},   {0x3099, 0x309A},  {0xFE00, 0xFE0F},
    {0xFE20, 0xFE2F}, {0xFF9E, 0xFF9F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF}};

constexpr CodeRange kPictographs[] = {
    {0x2190, 0x21FF}, {0x2300, 0x23FF}, {0x25A0, 0x27BF}, {0x2B00, 0x2BFF}, {0x1F000, 0x1FAFF}};
constexpr CodeRange kFlagLetters[] = {{0x1F1E6, 0x1F1FF}};
constexpr CodeRange kHangulLeads[] = {{0x1100, 0x115F}};
constexpr CodeRange kHangulTails[] = {{0x1160, 0x11FF}};
constexpr CodeRange kHangul[] = {{0x1100, 0x11FF}, {0xAC00, 0xD7A3}};

bool In(std::span<const CodeRange> ranges, char32_t c) {
  return std::ranges::any_of(ranges, [c](CodeRange range) { return range.first <= c && c <= range.last; });
}

struct Character {
  char32_t code;
  size_t size;

  int Utf16Units() const { return code > 0xFFFF ? 2 : 1; }
  bool IsMalformed() const { return code == kReplacement && size == 1; }
};

Character First(std::string_view text) {
  constexpr Character kMalformed{kReplacement, 1};
  constexpr char32_t kSmallestOfSize[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  const size_t size = std::countl_one(lead);
  if (size < 2 || size > 4 || size > text.size()) return kMalformed;
  char32_t code = lead & (0x7F >> size);
  for (const unsigned char byte : text.substr(1, size - 1)) {
    if (byte >> 6 != 2) return kMalformed;
    code = code << 6 | (byte & 0x3F);
  }
  if (code < kSmallestOfSize[size] || code > 0x10FFFF || (0xD800 <= code && code <= 0xDFFF)) return kMalformed;
  return {code, size};
}

Character Take(std::string_view& text) {
  const Character character = First(text);
  text.remove_prefix(character.size);
  return character;
}

bool Continues(char32_t first, char32_t previous, char32_t next, int countSoFar) {
  if (previous < 0x20) return previous == '\r' && next == '\n';
  if (In(kExtenders, next)) return true;
  if (previous == kJoiner) return In(kPictographs, first) && In(kPictographs, next);
  if (In(kFlagLetters, next)) return countSoFar == 1 && In(kFlagLetters, previous);
  return In(kHangul, previous) && (In(kHangulTails, next) || (In(kHangulLeads, previous) && In(kHangul, next)));
}

std::string_view TakeGrapheme(std::string_view& text) {
  const std::string_view whole = text;
  const char32_t first = Take(text).code;
  char32_t previous = first;
  for (int count = 1; !text.empty() && Continues(first, previous, First(text).code, count); ++count) {
    previous = Take(text).code;
  }
  return whole.substr(0, whole.size() - text.size());
}

}  // namespace

std::string TrimStart(std::string_view text) {
  while (!text.empty() && In(kSpaces, First(text).code)) Take(text);
  return std::string(text);
}

std::string TrimEnd(std::string_view text) {
  size_t end = 0;
  for (std::string_view rest = text; !rest.empty();) {
    if (!In(kSpaces, Take(rest).code)) end = text.size() - rest.size();
  }
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }
bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    if (Take(text).IsMalformed()) return false;
  }
  return true;
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += Take(text).code;
  return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t code : codePoints) {
    int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    text += static_cast<char>(kLeadMarks[following] | code >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
  }
  return text;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  while (!text.empty()) length += Take(text).Utf16Units();
  return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
  const int64_t end = int64_t{start} + length;
  std::string part;
  for (int position = 0; !text.empty() && position < end;) {
    const Character character = First(text);
    if (position >= start && position + character.Utf16Units() <= end) part += text.substr(0, character.size);
    position += Take(text).Utf16Units();
  }
  return part;
}

std::vector<std::string> Graphemes(std::string_view text) {
  std::vector<std::string> graphemes;
  while (!text.empty()) graphemes.emplace_back(TakeGrapheme(text));
  return graphemes;
}

int GraphemeLength(std::string_view text) {
  int length = 0;
  for (; !text.empty(); ++length) TakeGrapheme(text);
  return length;
}

std::string GraphemeLeft(std::string_view text, int length) {
  std::string left;
  for (; !text.empty() && length > 0; --length) left += TakeGrapheme(text);
  return left;
}

}  // namespace velmora
