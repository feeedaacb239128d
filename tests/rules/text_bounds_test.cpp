// The bounds of what a player writes, which the app and the development server both apply.
#include "rules/text_bounds.h"

#include <gmock/gmock.h>

#include "master/constants/const_manager.h"
#include "master/master_record.h"
#include "master/tables/system.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using namespace std::string_literals;

// Repeats the part byte for byte, so a part of several bytes makes the text longer in bytes than
// the count says.
std::string Times(int count, std::string_view part) {
  std::string text;
  for (int i = 0; i < count; ++i) text += part;
  return text;
}

// The shipped tables must be loaded before any bound is asked for, since a bound can come from a
// master constant.
struct PlayerTexts : testing::Test {
  PlayerTexts() { UseShippedMaster(); }
};

TEST_F(PlayerTexts, EachKindOfTextIsCountedInUtf16UnitsAndLinesAndHoldsNothingThatHides) {
  struct Case {
    const char* what;
    std::string text;
    PlayerText kind;
    TextFault fault;
  };
  // Length is counted in UTF-16 units: a kanji is one, an emoji beyond U+FFFF is two, and each
  // combining mark is one though it adds no width. Thirty lines hold 29 breaks, and a carriage
  // return with its line feed is a single break. In a kind that has one line, such as a name, a
  // break is an unusable character rather than a line too many. Direction controls are refused,
  // yet the joiner inside an emoji passes. The NUL text needs its s suffix, as a plain literal
  // would end at the NUL and be just "hi".
  const Case cases[] = {
      {"a name of ten letters", "Mioaoirin1", PlayerText::Name, TextFault::None},
      {"a name of eleven letters", "Mioaoirin12", PlayerText::Name, TextFault::TooLong},
      {"a name of ten kanji, three bytes each", Times(10, "葵"), PlayerText::Name, TextFault::None},
      {"a name of five emoji of two units each", Times(5, "🌱"), PlayerText::Name, TextFault::None},
      {"a name of six emoji of two units each", Times(6, "🌱"), PlayerText::Name, TextFault::TooLong},
      {"three letters under 3,000 combining marks", "Mio" + Times(3000, "\u0301"), PlayerText::Name,
       TextFault::TooLong},
      {"a name with a line break", "Mi\no", PlayerText::Name, TextFault::UnusableCharacter},
      {"a chat line of 1,000 units", Times(1000, "あ"), PlayerText::ChatLine, TextFault::None},
      {"a chat line of 1,001 units", Times(1001, "a"), PlayerText::ChatLine, TextFault::TooLong},
      {"ten megabytes of chat", std::string(10'000'000, 'a'), PlayerText::ChatLine, TextFault::TooLong},
      {"a chat line of 30 lines", Times(29, "hi\n") + "hi", PlayerText::ChatLine, TextFault::None},
      {"a chat line of 30 lines broken as Windows does", Times(29, "hi\r\n") + "hi", PlayerText::ChatLine,
       TextFault::None},
      {"a chat line of 31 lines", Times(30, "\n"), PlayerText::ChatLine, TextFault::TooManyLines},
      {"NUL", "hi\0there"s, PlayerText::ChatLine, TextFault::UnusableCharacter},
      {"a right-to-left override", "hi \u202Eereht", PlayerText::ChatLine, TextFault::UnusableCharacter},
      {"a left-to-right isolate", "hi \u2066there", PlayerText::ChatLine, TextFault::UnusableCharacter},
      {"a terminal's escape sequence", "\x1b[2J\x1b[31mhi", PlayerText::ChatLine, TextFault::UnusableCharacter},
      {"a tab", "hi\tthere", PlayerText::ChatLine, TextFault::UnusableCharacter},
      {"a C1 control", "hi\u0085there", PlayerText::ChatLine, TextFault::UnusableCharacter},
      {"a stray byte", "hi\xff", PlayerText::ChatLine, TextFault::UnusableCharacter},
      {"a noncharacter", "hi\uFFFF", PlayerText::ChatLine, TextFault::UnusableCharacter},
      {"emoji, accents and joiners", "Zoé 👩‍🌾 1️⃣", PlayerText::ChatLine, TextFault::None},
      {"an offer message of 400 units", Times(400, "x"), PlayerText::OfferMessage, TextFault::None},
      {"an offer message of five megabytes", std::string(5'000'000, 'x'), PlayerText::OfferMessage, TextFault::TooLong},
      {"an answer of 100 units", Times(100, "x"), PlayerText::Answer, TextFault::None},
      {"an answer of 101 units", Times(101, "x"), PlayerText::Answer, TextFault::TooLong},
      {"an answer of six lines", "1\n2\n3\n4\n5\n6", PlayerText::Answer, TextFault::TooManyLines},
      {"a calendar title on two lines", "Our\nday", PlayerText::CalendarTitle, TextFault::UnusableCharacter},
      {"a calendar description on two lines", "Our\nday", PlayerText::CalendarDescription, TextFault::None},
      {"the empty text", "", PlayerText::DeckName, TextFault::None},
  };
  // The description goes out with a failure, as the texts themselves may be megabytes long or hold
  // control characters.
  for (const Case& c : cases) EXPECT_EQ(TextBounds::FindFault(c.text, c.kind), c.fault) << c.what;
}

TEST_F(PlayerTexts, NoTextWithinItsBoundIsLongerInBytesThanTheBoundAllows) {
  for (const PlayerText kind : {PlayerText::Name, PlayerText::ChatLine, PlayerText::Answer}) {
    // The bound is asked for here rather than written out, so the test holds for whatever length
    // the tables give.
    const TextBound bound = TextBounds::Of(kind);
    // The widest characters for their units: three bytes for one, four for two.
    const std::string widest = Times(bound.maxUtf16Units, "\uFFFD");
    // Ten units make at most 30 bytes. An emoji has four bytes but uses two units, so it comes to
    // only two bytes a unit. A text above this size can therefore be refused without counting its
    // units.
    EXPECT_EQ(widest.size(), TextBounds::MaxBytes(bound));
    EXPECT_EQ(TextBounds::FindFault(widest, kind), TextFault::None);
    // One more letter goes over both limits at once: 31 bytes and 11 units for a name of at most
    // ten.
    EXPECT_EQ(TextBounds::FindFault(widest + "a", kind), TextFault::TooLong);
  }
}

// The name keeps the ten units that its message names, even where the table would allow more.
TEST_F(PlayerTexts, TheAnswerFollowsItsMasterConstantAndTheNameItsMessage) {
  // Replaces the whole table of constants that the fixture loaded, with a name length above the
  // usual and an answer length far below it.
  MasterRecord::SetMasterOf<ConstMB>({{.id = 1, .name = "UserProfileMaxNameLength", .value = "12"},
                                      {.id = 2, .name = "UserProfileMaxInrtoductionLength", .value = "3"}});
  // Needed for the new rows to take effect, as a constant that was read before would keep its old
  // value.
  ConstManager::ClearCache();
  EXPECT_EQ(TextBounds::FindFault("Mioaoirin1", PlayerText::Name), TextFault::None);
  // Eleven units would fit the table's 12, so this refusal shows that the name does not follow it.
  // The answer does: four units are too long for 3, where 100 would pass under the shipped tables.
  EXPECT_EQ(TextBounds::FindFault("Mioaoirin12", PlayerText::Name), TextFault::TooLong);
  EXPECT_EQ(TextBounds::FindFault("abcd", PlayerText::Answer), TextFault::TooLong);
}

}  // namespace
}  // namespace velmora
