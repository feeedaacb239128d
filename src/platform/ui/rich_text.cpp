/*
 * Turns markup into HTML in one pass from left to right: a recognised tag becomes its HTML, and
 * everything else is escaped character by character. Escaping text beforehand puts an invisible
 * character after each "<", which stops the tag from matching and is taken out again at the end.
 */
#include "platform/ui/rich_text.h"

#include "base/strings.h"
#include "platform/ui/controls.h"

namespace velmora {
namespace {

// Invisible, and makes whatever follows a "<" no tag.
constexpr std::string_view kWordJoiner = "\u2060";

// The colours that markup may name instead of giving their code.
const char* NamedColor(std::string_view name) {
  static constexpr std::pair<std::string_view, const char*> kNames[] = {
      {"red", "#ff0000"},    {"green", "#008000"}, {"blue", "#0000ff"},  {"yellow", "#ffff00"},
      {"orange", "#ffa500"}, {"white", "#ffffff"}, {"black", "#000000"}, {"grey", "#808080"},
  };
  for (const auto& [known, code] : kNames) {
    if (known == name) return code;
  }
  return nullptr;
}

// Takes what stands between the angle brackets; nullopt tells the caller to show the tag as text.
std::optional<std::string> TagToHtml(std::string_view tag, int spriteSize) {
  if (tag == "/color" || tag == "/size") return "</span>";
  const size_t equals = tag.find('=');
  if (equals == tag.npos) return std::nullopt;
  const std::string_view name = tag.substr(0, equals);
  // Quotes are dropped, so color="red" and color=red give the same result.
  const std::string value = Replace(tag.substr(equals + 1), "\"", "");

  if (name == "color" && value.starts_with('#') && Color::Parse(value)) {
    // Seven characters are the "#" and six digits; anything accepted beyond them is cut off.
    return Format("<span style=\"color:{0}\">", value.substr(0, 7));
  }
  if (name == "color" && NamedColor(value)) return Format("<span style=\"color:{0}\">", NamedColor(value));
  if (name == "size" && ParseInt(value)) return Format("<span style=\"font-size:{0}px\">", value);
  if (name == "sprite" && Pictures::Exists(value)) {
    return Format("<img src=\"image://picture/{0}\" width={1} height={1} align=middle>", value, spriteSize);
  }
  return std::nullopt;
}

void AppendLiteral(std::string& html, char character) {
  switch (character) {
    case '<': html += "&lt;"; break;
    case '>': html += "&gt;"; break;
    case '&': html += "&amp;"; break;
    case '\n': html += "<br>"; break;
    default: html += character;
  }
}

}  // namespace

std::string RichTextToHtml(std::string_view markup, int spriteSize) {
  std::string html = "<span style=\"white-space:pre-wrap\">";
  for (size_t at = 0; at < markup.size(); ++at) {
    const size_t end = markup[at] == '<' ? markup.find('>', at) : markup.npos;
    if (const auto tag =
            end == markup.npos ? std::nullopt : TagToHtml(markup.substr(at + 1, end - at - 1), spriteSize)) {
      html += *tag;
      // The loop's own increment then steps past the ">".
      at = end;
    } else {
      // Only this one character is used up, so in "<<size=20>" the first "<" is shown and the tag
      // after it still works.
      AppendLiteral(html, markup[at]);
    }
  }
  // Must come after the scan, which relies on the joiners to tell escaped text from tags.
  return Replace(html, kWordJoiner, "") + "</span>";
}

std::string EscapeRichText(std::string_view text) { return Replace(text, "<", std::string("<").append(kWordJoiner)); }

}  // namespace velmora
