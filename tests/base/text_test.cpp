#include <gmock/gmock.h>

#include "base/format.h"
#include "base/process_state.h"
#include "base/strings.h"
#include "base/system_clock.h"

namespace velmora {
namespace {

TEST(Format, FillsPlaceholdersAndKeepsTheRest) {
  EXPECT_EQ(Format("{1}{0,3}|{0,-2}|{name} {2} {{0}} {", 7, "{0}"), "{0}  7|7 |{name} {2} {0} {");
  EXPECT_EQ(Format("{0} {0:D} {1}", DayOfWeek::Friday, DayOfWeek(9)), "Friday 5 9");
}

TEST(Format, FollowsNumberPatterns) {
  const std::tuple<FormatArg, std::string_view, std::string_view> cases[] = {
      {-1234567, "#,0", "-1,234,567"},
      {0, "#,0", "0"},
      {INT64_MAX, "N0", "9,223,372,036,854,775,807"},
      {5, "D2", "05"},
      {255, "X4", "00FF"},
      {0.25f, "F1", "0.3"},
      {999.96, "#,0.0", "1,000.0"},
      {-0.04, "F1", "0.0"},
      {1.5, "0.##", "1.5"},
      {0.125, "P0", "13%"},
      {0.1f, "", "0.1"},
      {3.0, "", "3"},
  };
  for (const auto& [value, pattern, expected] : cases) EXPECT_EQ(ToString(value, pattern), expected);
}

TEST(DateTime, CountsByTheCalendar) {
  const DateTime time(2024, 1, 31, 15, 4, 5);
  EXPECT_EQ(time.AddMonths(1).ToString("yyyy年M月d日 (ddd) H:mm hh MMM"), "2024年2月29日 (Thu) 15:04 03 Feb");
  EXPECT_EQ(time.AddMonths(-14).ToString(), "2022-11-30T15:04:05");
  EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
  EXPECT_EQ(DateTime().AddDays(-1).ToString(), "0001-01-01T00:00:00");
  EXPECT_EQ(time.AddDays(1e30).ToString(), "9999-12-31T23:59:59.9999999");
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, ParsesOnlyWholeTexts) {
  EXPECT_EQ(DateTime::Parse("2024/3/9 7:05"), DateTime(2024, 3, 9, 7, 5));
  EXPECT_EQ(DateTime::Parse("2024-03-09T07:05:01.5+09:00"), DateTime(2024, 3, 9, 7, 5, 1, 500));
  EXPECT_EQ(DateTime::Parse("/Date(86400500)/"), DateTime(1970, 1, 2, 0, 0, 0, 500));
  EXPECT_EQ(DateTime::TryParseExact("20240309", "yyyyMMdd"), DateTime(2024, 3, 9));
  for (const char* text : {"", "2024-13-01", "2024-01-01T24:00", "2024-01-01x", "0000-01-01"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

// A clock that the owner of the phone moved reads as the machine's again once the process state is forgotten.
TEST(DateTime, TheMovedSystemClockIsPutBackWithTheProcessState) {
  const DateTime before = DateTime::SystemUtcNow();
  SystemClock::Move(TimeSpan::FromDays(400));
  EXPECT_GE(DateTime::SystemUtcNow() - before, TimeSpan::FromDays(400));
  ProcessState::ForgetAll();
  EXPECT_LT(DateTime::SystemUtcNow() - before, TimeSpan::FromDays(1));
}

TEST(Strings, MeasuresAndCutsWhatAReaderSees) {
  const std::string text = "e\u0301👨‍👩‍👧🇯🇵🇰🇷한👍🏽";
  EXPECT_THAT(Graphemes(text), testing::ElementsAre("e\u0301", "👨‍👩‍👧", "🇯🇵", "🇰🇷", "한", "👍🏽"));
  // Hangul spelt in jamo, a keycap, a kana with its voicing mark apart, a line end and a stray byte.
  EXPECT_THAT(Graphemes("\u1112\u1161\u11AB#\uFE0F\u20E3\u304B\u3099\r\n\xFF"
                        "a"),
              testing::ElementsAre("\u1112\u1161\u11AB", "#\uFE0F\u20E3", "\u304B\u3099", "\r\n", "\xFF", "a"));
  EXPECT_EQ(GraphemeLength("👩‍🌾🇯🇵"), 2);
  EXPECT_EQ(GraphemeLeft("👩‍🌾🇯🇵x", 2), "👩‍🌾🇯🇵");
  EXPECT_EQ(Utf16Length(text), 23);
  EXPECT_EQ(Utf16Left("あ😀い", 2), "あ");
  EXPECT_EQ(Utf16Substring("あ😀い", 1), "😀い");
  EXPECT_EQ(Trim("\u3000 a b\n"), "a b");
}

TEST(Strings, EncodesAndRefusesMalformedInput) {
  EXPECT_EQ(ToBase64("\xFB\xFF"), "+/8=");
  EXPECT_EQ(FromBase64(ToBase64Url("\xFB\xFFgarden")), "\xFB\xFFgarden");
  EXPECT_EQ(UrlEscape("a b=é~"), "a%20b%3D%C3%A9~");
  EXPECT_EQ(UrlUnescape("a%20%zz%4"), "a %zz%4");
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_FALSE(FromBase64("a*") || FromHex("0g") || ParseInt("12a") || ParseInt("2147483648") || ParseDouble("nan"));
}

}  // namespace
}  // namespace velmora
