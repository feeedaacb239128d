#include "base/html_util.h"

#include <algorithm>
#include <cctype>

#include "base/json.h"
#include "base/strings.h"

namespace velmora::HtmlUtil {
namespace {

bool IsWordCharacter(unsigned char c) { return std::isalnum(c) || c == '_'; }
bool IsSpace(unsigned char c) { return std::isspace(c); }
bool IsQuote(unsigned char c) { return c == '"' || c == '\''; }
bool IsNoQuote(unsigned char c) { return !IsQuote(c); }
bool IsText(unsigned char c) { return c != '<'; }

std::string_view TakeWhile(std::string_view& rest, bool (*accepts)(unsigned char)) {
  const std::string_view taken(rest.begin(), std::ranges::find_if_not(rest, accepts));
  rest.remove_prefix(taken.size());
  return taken;
}

bool Skip(std::string_view& rest, std::string_view expected) {
  if (!EqualsIgnoreCase(rest.substr(0, expected.size()), expected)) return false;
  rest.remove_prefix(expected.size());
  return true;
}

bool SkipQuote(std::string_view& rest) { return Skip(rest, "\"") || Skip(rest, "'"); }

// The text with its leading white space skipped. The text must keep a character of its own, so one of white space
// alone keeps its last.
std::string SkipLeadingSpace(std::string_view text) {
  std::string value = TrimStart(text);
  if (!value.empty()) return value;
  size_t last = text.size() - 1;
  while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
  return std::string(text.substr(last));
}

// `rest` begins behind a "<".
std::optional<std::pair<std::string, std::string>> ReadElement(std::string_view rest) {
  const std::string_view tag = TakeWhile(rest, IsWordCharacter);
  if (tag.empty() || TakeWhile(rest, IsSpace).empty() || !Skip(rest, "id=") || !SkipQuote(rest)) return std::nullopt;
  const std::string_view id = TakeWhile(rest, IsNoQuote);
  if (id.empty() || !SkipQuote(rest) || !Skip(rest, ">")) return std::nullopt;
  const std::string_view text = TakeWhile(rest, IsText);
  if (text.empty() || !Skip(rest, "</") || !Skip(rest, tag) || !Skip(rest, ">")) return std::nullopt;
  return std::pair(std::string(id), SkipLeadingSpace(text));
}

// The text as the codec would read it for a member of this kind; the codec then checks the range.
std::optional<std::string> AsJson(TypeKind kind, const std::string& text) {
  const auto toJson = [](const auto& value) { return value ? std::optional(ToJson(*value)) : std::nullopt; };
  switch (kind) {
    case TypeKind::String: return ToJson(text);
    case TypeKind::Integer: return toJson(ParseLong(text));
    case TypeKind::Float:
    case TypeKind::Double: return toJson(ParseDouble(text));
    case TypeKind::Bool: return ToLower(Trim(text));
    default: return std::nullopt;
  }
}

}  // namespace

std::map<std::string, std::string> ParseId(std::string_view html) {
  std::map<std::string, std::string> texts;
  for (size_t open = html.find('<'); open != html.npos; open = html.find('<', open + 1)) {
    if (auto element = ReadElement(html.substr(open + 1))) texts.insert(std::move(*element));
  }
  return texts;
}

void MapId(std::string_view html, const TypeInfo& type, void* record) {
  for (const auto& [id, text] : ParseId(html)) {
    const FieldInfo* field = type.FindField(id);
    if (!field) continue;
    try {
      if (const auto json = AsJson(field->type().kind, text)) DecodeJson(*json, field->type(), field->In(record));
    } catch (const JsonError&) {
      // A text that does not fit leaves its member as it is.
    }
  }
}

}  // namespace velmora::HtmlUtil
