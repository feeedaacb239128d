/*
 * Finds where a line may break and glues the other places around wide characters with word
 * joiners. LineBreakOffsets takes the answers of ICU and drops those that the extra rules forbid.
 * Joined walks the graphemes alongside these offsets, and WithLineBreakRules applies it to a whole
 * text or to the stretches between tags. Offsets count bytes of the text passed in, not of the
 * joined result.
 */
#include "base/line_breaks.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include "base/break_iterator.h"
#include "base/strings.h"

namespace velmora {
namespace {

constexpr char32_t kJoiner = 0x2060;

// The offset must be above 0 and on a character boundary, since the macro steps back from it.
char32_t Before(std::string_view text, size_t offset) {
  auto at = static_cast<int32_t>(offset);
  UChar32 code = 0;
  U8_PREV(text.data(), 0, at, code);
  return static_cast<char32_t>(code);
}

// The character at the offset, and the offset after it.
std::pair<char32_t, size_t> At(std::string_view text, size_t offset) {
  auto at = static_cast<int32_t>(offset);
  UChar32 code = 0;
  U8_NEXT(text.data(), at, std::ssize(text), code);
  return {static_cast<char32_t>(code), static_cast<size_t>(at)};
}

bool IsSpace(char32_t code) { return u_isUWhiteSpace(static_cast<UChar32>(code)); }

bool IsHangul(char32_t code) {
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(static_cast<UChar32>(code), &status) == USCRIPT_HANGUL;
}

// Japanese and Chinese, whose lines the layout would break anywhere; Korean parts its words with spaces.
bool IsWide(char32_t code) {
  const int width = u_getIntPropertyValue(static_cast<UChar32>(code), UCHAR_EAST_ASIAN_WIDTH);
  // Hangul has the wide property too, so it is taken out by script.
  return (width == U_EA_WIDE || width == U_EA_FULLWIDTH) && !IsHangul(code);
}

bool EndsSentence(char32_t code) { return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_S_TERM); }

// The rule on top of ICU's: a break before the last character of a sentence would leave it alone on its line.
bool LeavesASentenceEndAlone(std::string_view text, size_t offset) {
  const auto [code, next] = At(text, offset);
  // In "今日は次。" the break before 次 is dropped, so は moves to the next line with it.
  return IsWide(code) && next < text.size() && EndsSentence(At(text, next).first);
}

bool IsAnyWide(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const auto [code, next] = At(text, at);
    if (IsWide(code)) return true;
    at = next;
  }
  return false;
}

std::string Joined(std::string_view text) {
  const std::vector<size_t> breaks = LineBreakOffsets(text);
  std::string joined;
  // A joiner takes three bytes in UTF-8, as kana and common kanji do, so twice the size has room
  // for one after each.
  joined.reserve(text.size() * 2);
  size_t at = 0;
  auto nextBreak = breaks.begin();
  for (const std::string& grapheme : Graphemes(text)) {
    if (at > 0) {
      // Offsets and graphemes both ascend, so the search goes on from the last hit.
      nextBreak = std::find_if(nextBreak, breaks.end(), [at](size_t offset) { return offset >= at; });
      const bool mayBreak = nextBreak != breaks.end() && *nextBreak == at;
      const char32_t before = Before(text, at);
      const char32_t after = At(text, at).first;
      // The check for kJoiner keeps a joiner that is already in the text from being doubled.
      const bool isJoinable = (IsWide(before) || IsWide(after)) && !IsSpace(before) && !IsSpace(after) &&
                              before != kJoiner && after != kJoiner;
      if (!mayBreak && isJoinable) joined += kWordJoiner;
    }
    joined += grapheme;
    at += grapheme.size();
  }
  return joined;
}

}  // namespace

std::vector<size_t> LineBreakOffsets(std::string_view text) {
  std::vector<size_t> offsets;
  if (text.empty()) return offsets;
  icu::BreakIterator& breaks = BreakIteratorOver(BreakKind::Line, text);
  // Starting after 0 leaves out the beginning, and the comparison leaves out the end, which ICU
  // reports as a boundary too.
  for (int32_t at = breaks.following(0); at != icu::BreakIterator::DONE && std::cmp_less(at, text.size());
       at = breaks.next()) {
    const auto offset = static_cast<size_t>(at);
    const bool isInsideAKoreanWord = IsHangul(Before(text, offset)) && IsHangul(At(text, offset).first);
    if (isInsideAKoreanWord || LeavesASentenceEndAlone(text, offset)) continue;
    offsets.push_back(offset);
  }
  return offsets;
}

std::string WithLineBreakRules(std::string_view text, bool isMarkup) {
  // Joiners go in only next to wide characters, so a text without them comes back unchanged.
  if (!IsAnyWide(text)) return std::string(text);
  if (!isMarkup) return Joined(text);

  std::string result;
  size_t at = 0;
  while (at < text.size()) {
    // Each stretch is joined by itself, so no joiner lands at the edge of a tag. If a tag is not
    // closed, the rest of the text is copied as it stands.
    const size_t tag = text.find('<', at);
    result += Joined(text.substr(at, tag == text.npos ? text.npos : tag - at));
    if (tag == text.npos) break;
    const size_t close = text.find('>', tag);
    const size_t next = close == text.npos ? text.size() : close + 1;
    result += text.substr(tag, next - tag);
    at = next;
  }
  return result;
}

std::string WithoutLineBreakRules(std::string_view text) {
  return text.find(kWordJoiner) == text.npos ? std::string(text) : Replace(text, kWordJoiner, "");
}

}  // namespace velmora
