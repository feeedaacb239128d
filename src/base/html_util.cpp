#include "base/html_util.h"

#include <algorithm>
#include <limits>

#include <unicode/uchar.h>

#include "base/json.h"
#include "base/strings.h"

namespace velmora::HtmlUtil {
namespace {

// The classes of the element pattern: a word character is a letter, a digit, a joining punctuation or a mark that
// goes on its letter, and white space is Unicode's, in every script.
bool IsWordCharacter(char32_t c) {
  return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_MN_MASK | U_GC_ND_MASK | U_GC_PC_MASK)) != 0;
}
bool IsSpace(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }
bool IsQuote(char32_t c) { return c == U'"' || c == U'\''; }
bool IsNoQuote(char32_t c) { return !IsQuote(c); }
bool IsText(char32_t c) { return c != U'<'; }

std::u32string_view TakeWhile(std::u32string_view& rest, bool (*accepts)(char32_t)) {
  const std::u32string_view taken(rest.begin(), std::ranges::find_if_not(rest, accepts));
  rest.remove_prefix(taken.size());
  return taken;
}

bool EqualsIgnoringCase(std::u32string_view a, std::u32string_view b) {
  const auto lower = [](char32_t c) { return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

bool Skip(std::u32string_view& rest, std::u32string_view expected) {
  if (!EqualsIgnoringCase(rest.substr(0, expected.size()), expected)) return false;
  rest.remove_prefix(expected.size());
  return true;
}

bool SkipQuote(std::u32string_view& rest) { return Skip(rest, U"\"") || Skip(rest, U"'"); }

// The text with its leading white space skipped. The text must keep a character of its own, so one of white space
// alone keeps its last.
std::string SkipLeadingSpace(std::u32string_view text) {
  const std::u32string_view kept = TakeWhile(text, IsSpace);
  return FromCodePoints(text.empty() ? kept.substr(kept.size() - 1) : text);
}

// `rest` begins behind a "<".
std::optional<std::pair<std::string, std::string>> ReadElement(std::u32string_view rest) {
  const std::u32string_view tag = TakeWhile(rest, IsWordCharacter);
  if (tag.empty() || TakeWhile(rest, IsSpace).empty() || !Skip(rest, U"id=") || !SkipQuote(rest)) return std::nullopt;
  const std::u32string_view id = TakeWhile(rest, IsNoQuote);
  if (id.empty() || !SkipQuote(rest) || !Skip(rest, U">")) return std::nullopt;
  const std::u32string_view text = TakeWhile(rest, IsText);
  if (text.empty() || !Skip(rest, U"</") || !Skip(rest, tag) || !Skip(rest, U">")) return std::nullopt;
  return std::pair(FromCodePoints(id), SkipLeadingSpace(text));
}

// A real number as the invariant culture writes it: group separators among the digits before the point, and the
// words for the values that are no numbers.
std::optional<double> ParseInvariantReal(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (trimmed == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (trimmed == "Infinity" || trimmed == "+Infinity") return std::numeric_limits<double>::infinity();
  if (trimmed == "-Infinity") return -std::numeric_limits<double>::infinity();
  std::string plain;
  bool isInIntegerPart = true;
  bool hasDigit = false;
  for (const char c : trimmed) {
    if (c == ',' && isInIntegerPart && hasDigit) continue;
    if (c == '.' || c == 'e' || c == 'E') isInIntegerPart = false;
    hasDigit = hasDigit || (c >= '0' && c <= '9');
    plain += c;
  }
  return ParseDouble(plain);
}

// The text as the codec would read it for a member of this kind; the codec then checks the range.
std::optional<std::string> AsJson(TypeKind kind, const std::string& text) {
  const auto toJson = [](const auto& value) { return value ? std::optional(ToJson(*value)) : std::nullopt; };
  switch (kind) {
    case TypeKind::String: return ToJson(text);
    case TypeKind::Integer: return toJson(ParseLong(text));
    case TypeKind::Bool: return ToLower(Trim(text));
    default: return std::nullopt;
  }
}

// Reals go in directly, since the codec has no number for the values that are none.
bool AssignReal(const FieldInfo& field, const std::string& text, void* record) {
  const TypeKind kind = field.type().kind;
  if (kind != TypeKind::Float && kind != TypeKind::Double) return false;
  if (const std::optional<double> value = ParseInvariantReal(text)) {
    if (kind == TypeKind::Float) {
      *static_cast<float*>(field.In(record)) = static_cast<float>(*value);
    } else {
      *static_cast<double*>(field.In(record)) = *value;
    }
  }
  return true;
}

}  // namespace

std::map<std::string, std::string> ParseId(std::string_view html) {
  std::map<std::string, std::string> texts;
  const std::u32string codes = ToCodePoints(html);
  const std::u32string_view page(codes);
  for (size_t open = page.find(U'<'); open != page.npos; open = page.find(U'<', open + 1)) {
    if (auto element = ReadElement(page.substr(open + 1))) texts.insert(std::move(*element));
  }
  return texts;
}

void MapId(std::string_view html, const TypeInfo& type, void* record) {
  for (const auto& [id, text] : ParseId(html)) {
    const FieldInfo* field = type.FindField(id);
    if (!field || AssignReal(*field, text, record)) continue;
    try {
      if (const auto json = AsJson(field->type().kind, text)) DecodeJson(*json, field->type(), field->In(record));
    } catch (const JsonError&) {
      // A text that does not fit leaves its member as it is.
    }
  }
}

}  // namespace velmora::HtmlUtil
