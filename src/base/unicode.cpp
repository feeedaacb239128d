// The functions of base/strings.h that must know Unicode.

#include "base/strings.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "base/break_iterator.h"

namespace velmora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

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

// Calls visit(grapheme) for each grapheme in turn, until it returns false.
template <class Visit>
void ForEachGrapheme(std::string_view text, Visit visit) {
  if (text.empty()) return;
  icu::BreakIterator& breaks = BreakIteratorOver(BreakKind::Grapheme, text);
  for (int32_t start = breaks.first(), end = breaks.next(); end != icu::BreakIterator::DONE;
       start = end, end = breaks.next()) {
    if (!visit(text.substr(start, end - start))) return;
  }
}

}  // namespace

bool IsSpace(char32_t code) { return u_isUWhiteSpace(static_cast<UChar32>(code)); }

std::string TrimStart(std::string_view text) {
  while (!text.empty() && IsSpace(First(text).code)) Take(text);
  return std::string(text);
}

std::string TrimEnd(std::string_view text) {
  size_t end = 0;
  for (std::string_view rest = text; !rest.empty();) {
    if (!IsSpace(Take(rest).code)) end = text.size() - rest.size();
  }
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }
bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    // A run of plain ASCII, most of any text here, needs no decoding.
    const auto plain = std::ranges::find_if(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    text.remove_prefix(static_cast<size_t>(plain - text.begin()));
    if (!text.empty() && Take(text).IsMalformed()) return false;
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
  ForEachGrapheme(text, [&](std::string_view grapheme) {
    graphemes.emplace_back(grapheme);
    return true;
  });
  return graphemes;
}

int GraphemeLength(std::string_view text) {
  int length = 0;
  ForEachGrapheme(text, [&](std::string_view) {
    ++length;
    return true;
  });
  return length;
}

std::string GraphemeLeft(std::string_view text, int length) {
  size_t end = 0;
  ForEachGrapheme(text, [&](std::string_view grapheme) {
    if (length-- <= 0) return false;
    end = grapheme.data() + grapheme.size() - text.data();
    return true;
  });
  return std::string(text.substr(0, end));
}

}  // namespace velmora
