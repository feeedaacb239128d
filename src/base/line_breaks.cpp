#include "base/line_breaks.h"

#include <algorithm>
#include <vector>

#include "base/strings.h"

namespace velmora {
namespace {

constexpr char32_t kJoiner = 0x2060;

// Closing brackets and quotes, sentence ends, commas and colons, small kana, the long vowel mark, iteration marks.
constexpr std::u32string_view kNoLineStart =
    U")]}）］｝〕〉》」』】〙〗〟’”｠»"
    U"、。，．,.：；:;！？!?‼⁇⁈⁉・…‥"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"ーゝゞヽヾ々〻゠〜～";
constexpr std::u32string_view kNoLineEnd = U"([{（［｛〔〈《「『【〘〖〝‘“｟«";
constexpr std::u32string_view kSentenceEnd = U"。！？!?．";
// An ending of at most this many kana stays with the word before it, so that no line holds only "です。"; the word is
// the run of kanji before it, as long as a compound of this many.
constexpr size_t kShortEnding = 4;
constexpr size_t kLongestStem = 3;
// Chinese ends a sentence with a particle as Japanese does with kana; it stays with the two characters before it, so
// that no line holds only "吧！".
constexpr std::u32string_view kFinalParticles = U"吧呢嗎啊呀啦喔哦囉耶唷";
constexpr size_t kParticleStem = 2;

bool IsIn(std::u32string_view set, char32_t c) { return set.find(c) != set.npos; }
bool IsKana(char32_t c) { return (c >= 0x3041 && c <= 0x3096) || c == U'ー'; }
bool IsEastAsian(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}
bool IsIdeograph(char32_t c) { return (c >= 0x3400 && c <= 0x9FFF) || c == U'々' || (c >= 0x20000 && c <= 0x3FFFF); }
bool IsSpace(char32_t c) { return c == U' ' || c == U'\n' || c == U'\t' || c == 0x3000 || c == 0x2028; }

// For each gap (before character i), whether a break there is forbidden.
std::vector<bool> Joins(std::u32string_view text) {
  std::vector<bool> joins(text.size() + 1, false);
  for (size_t i = 1; i < text.size(); ++i) {
    const char32_t before = text[i - 1];
    const char32_t after = text[i];
    if (IsSpace(before) || IsSpace(after)) continue;
    const bool touchesEastAsian = IsEastAsian(before) || IsEastAsian(after);
    if (touchesEastAsian && (IsIn(kNoLineStart, after) || IsIn(kNoLineEnd, before))) joins[i] = true;
  }
  // A short kana ending, with what closes the sentence, holds on to the word before it.
  for (size_t end = 0; end <= text.size(); ++end) {
    const bool endsSentence = end == text.size() || IsIn(kSentenceEnd, text[end]) || IsSpace(text[end]);
    if (!endsSentence) continue;
    size_t start = end;
    while (start > 0 && IsKana(text[start - 1])) --start;
    const size_t length = end - start;
    if (length == 0) {
      const bool endsWithParticle = end > kParticleStem && IsIn(kFinalParticles, text[end - 1]);
      if (!endsWithParticle) continue;
      for (size_t i = end - kParticleStem; i < end; ++i) {
        if (IsIdeograph(text[i - 1])) joins[i] = true;
      }
      continue;
    }
    const bool hasStem = start > 0 && IsEastAsian(text[start - 1]) && !IsIn(kSentenceEnd, text[start - 1]);
    // A longer one keeps as many of its last kana together.
    size_t first = hasStem && length <= kShortEnding ? start : end - std::min(length - 1, kShortEnding - 1);
    if (first == start) {
      for (size_t stem = 1; stem < kLongestStem && start > stem && IsIdeograph(text[start - stem]) &&
                            IsIdeograph(text[start - stem - 1]);
           ++stem) {
        first = start - stem;
      }
    }
    for (size_t i = first; i < end; ++i) joins[i] = true;
  }
  return joins;
}

std::u32string Joined(std::u32string_view text) {
  const std::vector<bool> joins = Joins(text);
  std::u32string joined;
  joined.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && joins[i] && text[i - 1] != kJoiner && text[i] != kJoiner) joined += kJoiner;
    joined += text[i];
  }
  return joined;
}

}  // namespace

std::string WithLineBreakRules(std::string_view text, bool isMarkup) {
  const std::u32string codes = ToCodePoints(text);
  if (std::ranges::none_of(codes, IsEastAsian)) return std::string(text);
  if (!isMarkup) return FromCodePoints(Joined(codes));

  std::u32string result;
  size_t at = 0;
  while (at < codes.size()) {
    const size_t tag = codes.find(U'<', at);
    result += Joined(std::u32string_view(codes).substr(at, tag == codes.npos ? codes.npos : tag - at));
    if (tag == codes.npos) break;
    const size_t close = codes.find(U'>', tag);
    const size_t next = close == codes.npos ? codes.size() : close + 1;
    result += std::u32string_view(codes).substr(tag, next - tag);
    at = next;
  }
  return FromCodePoints(result);
}

std::string WithoutLineBreakRules(std::string_view text) {
  return text.find(kWordJoiner) == text.npos ? std::string(text) : Replace(text, kWordJoiner, "");
}

}  // namespace velmora
