#include "rules/text_bounds.h"

#include "base/string_util.h"
#include "base/strings.h"
#include "master/constants/user.h"

namespace velmora::TextBounds {
namespace {

// Where no table sets a bound: far beyond what anyone writes in a game, and small enough that a timeline of them
// stays light to load.
constexpr TextBound kChatLine{.maxUtf16Units = 1000, .maxLines = 30};
constexpr TextBound kOfferMessage{.maxUtf16Units = 400, .maxLines = 10};
constexpr int32_t kAnswerLines = 5;
constexpr TextBound kCalendarTitle{.maxUtf16Units = 100};
constexpr TextBound kCalendarDescription{.maxUtf16Units = 1000, .maxLines = 30};
constexpr TextBound kDeckName{.maxUtf16Units = 40};
// The form's own bound, which its message names: "10 characters or less", whatever the constants table says.
constexpr TextBound kName{.maxUtf16Units = 10};

// A character of the Basic Multilingual Plane takes at most three bytes and one unit, any other four and two.
constexpr size_t kMostBytesPerUtf16Unit = 3;

bool IsLineBreak(char32_t code) { return code == U'\n' || code == U'\r'; }

}  // namespace

TextBound Of(PlayerText kind) {
  switch (kind) {
    case PlayerText::Name: return kName;
    case PlayerText::ChatLine: return kChatLine;
    case PlayerText::OfferMessage: return kOfferMessage;
    case PlayerText::Answer:
      return {.maxUtf16Units = ConstUserProfile::MaxInrtoductionLength(), .maxLines = kAnswerLines};
    case PlayerText::CalendarTitle: return kCalendarTitle;
    case PlayerText::CalendarDescription: return kCalendarDescription;
    case PlayerText::DeckName: return kDeckName;
  }
  return {};
}

size_t MaxBytes(TextBound bound) { return static_cast<size_t>(bound.maxUtf16Units) * kMostBytesPerUtf16Unit; }

TextFault FindFault(std::string_view text, PlayerText kind) {
  const TextBound bound = Of(kind);
  // Checked first, so that a huge text is refused before it is read through.
  if (text.size() > MaxBytes(bound)) return TextFault::TooLong;
  if (!IsValidUtf8(text)) return TextFault::UnusableCharacter;
  const std::u32string codes = ToCodePoints(text);
  int32_t lines = 1;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (!IsLineBreak(codes[i])) {
      if (StringUtil::IsHidingCharacter(codes[i])) return TextFault::UnusableCharacter;
      continue;
    }
    if (bound.maxLines <= 1) return TextFault::UnusableCharacter;
    const bool endsCarriageReturn = codes[i] == U'\n' && i > 0 && codes[i - 1] == U'\r';
    if (!endsCarriageReturn) ++lines;
  }
  if (Utf16Length(text) > bound.maxUtf16Units) return TextFault::TooLong;
  return lines > bound.maxLines ? TextFault::TooManyLines : TextFault::None;
}

}  // namespace velmora::TextBounds
