// How long a text that a player writes may be, and what it may hold: the app checks it before sending, and the
// development server refuses to keep or pass on what breaks it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora {

// The kinds of free text that a player sends for others to read.
enum class PlayerText : uint8_t {
  Name,
  ChatLine,      // a line of the chat, also as a balloon over the avatar
  OfferMessage,  // with a pair, couple or buddy offer, its answer, or a farewell
  Answer,        // to a profile question or a private question
  CalendarTitle,
  CalendarDescription,
  DeckName,
};

enum class TextFault : uint8_t { None, TooLong, TooManyLines, UnusableCharacter };

struct TextBound {
  // Counted as the app's fields count them. So a text has at most as many code points, and three bytes for each unit.
  int32_t maxUtf16Units = 0;
  // 1 for a text of one line, which takes no line break at all.
  int32_t maxLines = 1;
};

namespace TextBounds {

TextBound Of(PlayerText kind);
// A text of more bytes than this is too long, whatever it holds.
size_t MaxBytes(TextBound bound);
// Line breaks are those that the app shows: a line feed, a carriage return, or the two together.
TextFault FindFault(std::string_view text, PlayerText kind);

}  // namespace TextBounds
}  // namespace velmora
