/*
 * Turns UTF-8 text into what is shown to or accepted from a user: it shortens messages, strips
 * colour tags, fills placeholders, checks names, passwords and mail addresses, formats dates, and
 * reads query strings. The functions share no mutable state and return new values, except
 * SortInLocale, which reorders its argument. Simple syntax checks go byte by byte over ASCII,
 * while names are judged by code point with ICU's character data. Lower-casing, sorting and number
 * marks go through one conversion from a system locale name to an ICU locale.
 */
#include "base/string_util.h"

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "base/strings.h"

namespace velmora::StringUtil {
namespace {

// Must stay ASCII: GetChatShortMessage takes its size in bytes for its length in UTF-16 units.
constexpr std::string_view kEllipsis = "...";
constexpr char kTermSeparator[] = "～";
// Both limits are inclusive and count UTF-16 units, not bytes.
constexpr int kMinPasswordLength = 6;
constexpr int kMaxPasswordLength = 16;

// These tests compare plain ranges and so do not depend on the C locale. Bytes of a multi-byte
// UTF-8 character fall outside all of them.
bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsLowerLetter(c) || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsHostCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '.' || c == '-'; }

// Both ends belong to the range.
struct CodeRange {
  char32_t first;
  char32_t last;
};

bool IsInAny(std::span<const CodeRange> ranges, char32_t code) {
  return std::ranges::any_of(ranges, [code](CodeRange range) { return range.first <= code && code <= range.last; });
}

// Controls, line and paragraph separators, and the marks and isolates that reorder text.
constexpr CodeRange kHidingCharacters[] = {{0x00, 0x1F},     {0x7F, 0x9F},     {0x061C, 0x061C}, {0x200E, 0x200F},
                                           {0x2028, 0x202E}, {0x2066, 0x2069}, {0xFFF9, 0xFFFB}};
// What takes no room or draws nothing: joiners, fillers, variation selectors, tags and blank patterns.
constexpr CodeRange kInvisibleCharacters[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200D}, {0x2060, 0x206F}, {0x2800, 0x2800},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0x1D173, 0x1D17A}, {0xE0000, 0xE007F}, {0xE0100, 0xE01EF}};
// A mark is drawn on the character before it; format controls, separators and unassigned codes draw nothing at all.
constexpr UCharCategory kDrawingNothingAlone[] = {U_NON_SPACING_MARK, U_ENCLOSING_MARK,      U_COMBINING_SPACING_MARK,
                                                  U_FORMAT_CHAR,      U_CONTROL_CHAR,        U_SPACE_SEPARATOR,
                                                  U_LINE_SEPARATOR,   U_PARAGRAPH_SEPARATOR, U_UNASSIGNED};

bool IsNoncharacter(char32_t code) {
  return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_NONCHARACTER_CODE_POINT);
}

// The category alone is not enough: the Hangul filler U+3164 counts as a letter and the blank
// Braille pattern U+2800 as a symbol, yet neither shows anything. The table catches those.
bool DrawsOnItsOwn(char32_t code) {
  const auto category = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(code)));
  return std::ranges::find(kDrawingNothingAlone, category) == std::end(kDrawingNothingAlone) &&
         !IsInAny(kInvisibleCharacters, code);
}

bool IsMailboxCharacter(char c) { return IsHostCharacter(c) || c == '_' || c == '%' || c == '+'; }

// Empty text fails, which is how a colour tag with no colour and a mail address with an empty part
// are refused.
bool ConsistsOf(std::string_view text, bool (*isAllowed)(char)) {
  return !text.empty() && std::ranges::all_of(text, isAllowed);
}

// `tag` is what stands between the angle brackets.
bool IsColorTag(std::string_view tag) {
  if (tag == "/color") return true;
  // The name is accepted in all lower or all upper case, but not mixed; the closing tag only in
  // lower case.
  if (!tag.starts_with("color=") && !tag.starts_with("COLOR=")) return false;
  const std::string_view color = tag.substr(tag.find('=') + 1);
  // A named colour is any run of lower-case letters; it is not looked up in a list. So "red"
  // passes and "Red" does not.
  if (!color.starts_with('#')) return ConsistsOf(color, IsLowerLetter);
  const std::string_view digits = color.substr(1);
  return (digits.size() == 3 || digits.size() == 6) && ConsistsOf(digits, IsHexDigit);
}

std::string DecodeQueryPart(std::string_view part) { return Replace(UrlUnescape(part), "+", " "); }

}  // namespace

// Counts separators plus one: empty text has 1 line, and "a\n" has 2.
int GetLineCount(std::string_view text) { return 1 + static_cast<int>(std::ranges::count(text, '\n')); }

std::string GetChatShortMessage(std::string_view message, int length) {
  const std::string line = Replace(message, "\n", " ");
  // A length below 3 would go negative; clamped to 0, it turns any non-empty message into the bare
  // ellipsis.
  const int kept = std::max(0, length - static_cast<int>(kEllipsis.size()));
  return Utf16Length(line) > kept ? Utf16Left(line, kept).append(kEllipsis) : line;
}

std::string GetTextWithoutColorTag(std::string_view text) {
  std::string plain;
  for (size_t close = text.find('>'); close != text.npos; close = text.find('>')) {
    // Looks back for the nearest '<', so a stray one earlier stays in the text. In "1<2
    // <color=red>hi</color>" the first '>' pairs with the second '<', which leaves "1<2 ", and the
    // next round adds "hi".
    const size_t open = text.rfind('<', close);
    const bool isTag = open != text.npos && IsColorTag(text.substr(open + 1, close - open - 1));
    // Anything that is not a colour tag is kept, up to and including its '>'.
    plain += text.substr(0, isTag ? open : close + 1);
    text.remove_prefix(close + 1);
  }
  return plain.append(text);
}

std::string ReplaceDefinedWord(std::string_view message, std::string_view word) {
  return ReplaceDefinedWords(message, {std::string(word)});
}

// Fills by position: the first word replaces the first pair of braces, whatever stands between
// them. "{x} and {y}" with "A" and "B" gives "A and B". Placeholders beyond the last word stay as
// they are.
std::string ReplaceDefinedWords(std::string_view message, const std::vector<std::string>& words) {
  std::string filled;
  for (const std::string& word : words) {
    const size_t open = message.find('{');
    // If there is no '{', `open` is npos and this search fails too, so the one check below covers
    // both. Words left over are then dropped.
    const size_t close = message.find('}', open);
    if (close == message.npos) break;
    // The word goes to the output and is not searched again, so braces inside it are not taken for
    // placeholders.
    filled.append(message.substr(0, open)).append(word);
    message.remove_prefix(close + 1);
  }
  return filled.append(message);
}

std::string ReplaceDefinedWordsByKey(std::string_view message,
                                     const std::vector<std::pair<std::string, std::string>>& replacements) {
  std::string filled(message);
  for (const auto& [key, word] : replacements) {
    if (!key.starts_with('{') || !key.ends_with('}')) throw std::invalid_argument("Illegal word: " + key);
    // Works on the text as filled so far, so a word that contains a later key is itself replaced.
    // The order of the pairs therefore matters.
    filled = Replace(filled, key, word);
  }
  return filled;
}

bool ValidateMailAddress(std::string_view mail) {
  const size_t at = mail.find('@');
  const size_t lastDot = mail.rfind('.');
  // Having the last dot after the '@' also keeps the length of the host part below from wrapping
  // around.
  if (at == mail.npos || lastDot == mail.npos || lastDot < at) return false;
  const std::string_view topLevel = mail.substr(lastDot + 1);
  // The split is at the first '@', and a second one fails as a host character. With '@' at 3 and
  // the last dot at 8, the host part is the 4 bytes between them.
  return ConsistsOf(mail.substr(0, at), IsMailboxCharacter) &&
         ConsistsOf(mail.substr(at + 1, lastDot - at - 1), IsHostCharacter) && ConsistsOf(topLevel, IsLetter) &&
         topLevel.size() >= 2 && topLevel.size() <= 4;
}

bool ValidatePassword(std::string_view password) {
  // A character outside the Basic Multilingual Plane, such as most emoji, counts as two. What the
  // characters are is not checked.
  const int length = Utf16Length(password);
  return length >= kMinPasswordLength && length <= kMaxPasswordLength;
}

bool IsHidingCharacter(char32_t code) { return IsInAny(kHidingCharacters, code) || IsNoncharacter(code); }

bool IsShowableName(std::string_view name) {
  // Comes first so that only valid UTF-8 is decoded.
  if (!IsValidUtf8(name)) return false;
  const std::u32string codes = ToCodePoints(name);
  if (std::ranges::any_of(codes, IsHidingCharacter)) return false;
  // One drawing character is enough, so joiners and accents may accompany it. A name of spaces, or
  // an empty one, has none and is refused.
  return std::ranges::any_of(codes, DrawsOnItsOwn);
}

std::string GetTimeText(DateTime date) { return date.ToString("H:mm"); }
std::string GetDateTextUpToDays(DateTime date) { return date.ToString("yyyy/M/d"); }
std::string GetDateTextUpToMinutes(DateTime date) { return date.ToString("yyyy/M/d H:mm"); }
std::string GetDateTextUpToSeconds(DateTime date) { return date.ToString("yyyy/M/d H:mm:ss"); }
std::string GetDateTextUpToDaysWithDayOfWeek(DateTime date) { return date.ToString("yyyy/M/d (ddd)"); }

// The end is written without its year, even if that differs from the start's.
std::string GetTermTextUpToDays(DateTime startDate, DateTime endDate) {
  return GetDateTextUpToDays(startDate) + kTermSeparator + endDate.ToString("M/d");
}

// The flag affects only the start; the end has its time in either case.
std::string GetTermTextUpToMinutes(DateTime startDate, DateTime endDate, bool isConvertStartDateToMinutes) {
  const std::string start =
      isConvertStartDateToMinutes ? GetDateTextUpToMinutes(startDate) : GetDateTextUpToDays(startDate);
  return start + kTermSeparator + endDate.ToString("M/d H:mm");
}

// Keeps the order of the query and any duplicates. An entry without a name matches nothing, not
// even an empty `name`.
std::vector<std::string> QueryValues::GetValues(std::string_view name) const {
  std::vector<std::string> values;
  for (const Entry& entry : entries) {
    if (entry.name == name) values.push_back(entry.value);
  }
  return values;
}

QueryValues ParseQueryString(std::string_view query) {
  // Accepts a whole address or a bare query: with no '?' everything is parsed.
  if (const size_t mark = query.find('?'); mark != query.npos) query.remove_prefix(mark + 1);
  QueryValues values;
  for (const std::string& piece : Split(query, "&")) {
    const std::vector<std::string> parts = Split(piece, "=");
    // A piece without '=' has no name, which differs from the empty name of "=x"; its only part is
    // then the value.
    const auto name = parts.size() > 1 ? std::optional(DecodeQueryPart(parts[0])) : std::nullopt;
    // A list becomes one entry per item: "a=1,2" yields a with 1 and a with 2. The name is copied,
    // as each entry needs it.
    for (std::string& value : Split(DecodeQueryPart(parts[name ? 1 : 0]), ",")) {
      values.entries.push_back({name, std::move(value)});
    }
  }
  return values;
}

namespace {

// The locale's name without its encoding or modifier; the root locale for "C" and "POSIX".
icu::Locale IcuLocaleOf(std::string_view locale) {
  // Cut before the comparison below, so "C.UTF-8" is recognised as "C"; "ja_JP.UTF-8" becomes
  // "ja_JP".
  std::string name(locale.substr(0, locale.find_first_of(".@")));
  if (name == "C" || name == "POSIX") name.clear();
  return icu::Locale(name.c_str());
}

}  // namespace

std::string ToLowerInLocale(std::string_view text, std::string_view locale) {
  icu::UnicodeString unicode =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  std::string lowered;
  unicode.toLower(IcuLocaleOf(locale)).toUTF8String(lowered);
  return lowered;
}

void SortInLocale(std::vector<std::string>& texts, std::string_view locale) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(IcuLocaleOf(locale), status));
  // Without a collator the texts are still put in a definite order, that of their bytes.
  if (U_FAILURE(status) || !collator) {
    std::ranges::stable_sort(texts);
    return;
  }
  const auto keyOf = [&collator](const std::string& text) {
    const icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The first call, with no buffer, only returns the size needed, and the second fills it.
    // std::string compares its bytes as unsigned, which is the order sort keys are made for.
    std::string key(static_cast<size_t>(collator->getSortKey(unicode, nullptr, 0)), '\0');
    collator->getSortKey(unicode, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    return key;
  };
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(texts.size());
  // The key is complete before the text is moved, since std::move is only a cast until the pair is
  // built.
  for (std::string& text : texts) keyed.emplace_back(keyOf(text), std::move(text));
  // Only keys are compared, so texts that the collator holds equal keep their incoming order.
  std::ranges::stable_sort(keyed, {}, &std::pair<std::string, std::string>::first);
  texts.clear();
  for (auto& [key, text] : keyed) texts.push_back(std::move(text));
}

NumberMarks NumberMarksOf(std::string_view locale) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(IcuLocaleOf(locale), status);
  NumberMarks marks;
  // On failure the caller gets the default marks of NumberMarks.
  if (U_FAILURE(status)) return marks;
  const auto mark = [&symbols](icu::DecimalFormatSymbols::ENumberFormatSymbol which, std::string& into) {
    std::string text;
    symbols.getSymbol(which).toUTF8String(text);
    // An empty symbol leaves that default in place. For German the marks become "," for decimals
    // and "." for grouping.
    if (!text.empty()) into = std::move(text);
  };
  mark(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, marks.decimal);
  mark(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, marks.grouping);
  return marks;
}

}  // namespace velmora::StringUtil
