#include "base/string_util.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "base/describe.h"
#include "base/html_util.h"

namespace velmora {
namespace {

using namespace StringUtil;
using testing::ElementsAre;
using testing::Pair;

TEST(StringUtil, CutsPreviewsByCharacters) {
  EXPECT_EQ(GetChatShortMessage("12345678\n0123456789012", 20), "12345678 01234567...");
  EXPECT_EQ(GetChatShortMessage("12345678901234567", 20), "12345678901234567");
  EXPECT_EQ(GetChatShortMessage("こんにちは", 6), "こんに...");
}

TEST(StringUtil, FillsPlaceholders) {
  EXPECT_EQ(ReplaceDefinedWord("{a} and {b}", "x"), "x and {b}");
  EXPECT_EQ(ReplaceDefinedWords("{1} and {0}", {"{name}", "y", "z"}), "{name} and y");
  EXPECT_EQ(ReplaceDefinedWordsByKey("{a}{b}{a}", {{"{a}", "x"}}), "x{b}x");
  EXPECT_THROW(ReplaceDefinedWordsByKey("{a}", {{"a", "x"}}), std::invalid_argument);
}

TEST(StringUtil, ANameMustShowAsItIsWritten) {
  using namespace std::string_view_literals;
  for (const std::string_view name : {"Mio"sv, "みお★Zoé"sv, "미오"sv, "Mio Aoi"sv, "👩‍🌾"sv, "1️⃣"sv, "🇯🇵"sv,
                                      "Zoe\u0308"sv, "か\u3099ナ"sv, "\u0BA4\u0BBE"sv})
    EXPECT_TRUE(IsShowableName(name)) << name;
  for (const std::string_view name :
       {""sv,          "Mi\0o"sv,        "Mi\no"sv,        "Mio\r"sv,        "\tMio"sv,
        "Mi\x7Fo"sv,   "Mi\u0085o"sv,    "\u202EoiM"sv,    "Mio\u2066"sv,    "Mi\u200Fo"sv,
        "Mio\u2028"sv, " \u3000"sv,      "\u200B\u200D"sv, "\u3164\uFEFF"sv, "\u2800"sv,
        "\xFF\xFE"sv,  "\u0301\u0308"sv, "\u20DD"sv,       "\u0BBE"sv,       "\U0001BCA0\U0001BCA3"sv,
        "Mio\uFFFF"sv, "\uFDD0Mio"sv})
    EXPECT_FALSE(IsShowableName(name)) << name;
}

TEST(StringUtil, ChecksMailAddressesAndPasswords) {
  for (const char* mail : {"a@b.jp", "A.b+c%d@mail.example.INFO"}) EXPECT_TRUE(ValidateMailAddress(mail)) << mail;
  for (const char* mail : {"", "a@b.c", "a@b.email", "@b.jp", "a@.jp", "a.b@jp", "a@b@c.jp", "a b@c.jp", "a@b.jp\n"}) {
    EXPECT_FALSE(ValidateMailAddress(mail)) << mail;
  }
  for (const size_t length : {5, 6, 16, 17}) {
    EXPECT_EQ(ValidatePassword(std::string(length, 'x')), length == 6 || length == 16);
  }
}

TEST(StringUtil, StripsOnlyColorTags) {
  EXPECT_EQ(GetTextWithoutColorTag("1 < <color=#Ff0000>a</color><COLOR=red>b</COLOR><color=#12>c<b>"),
            "1 < ab</COLOR><color=#12>c<b>");
}

TEST(StringUtil, WritesDatesAndPeriods) {
  const DateTime start(2024, 5, 1, 9, 5);
  EXPECT_EQ(GetDateTextUpToDaysWithDayOfWeek(start), "2024/5/1 (Wed)");
  EXPECT_EQ(GetTermTextUpToMinutes(start, DateTime(2024, 5, 31, 23, 59), false), "2024/5/1～5/31 23:59");
  // The end never names its year, also when it lies in another.
  EXPECT_EQ(GetTermTextUpToDays(start, DateTime(2025, 1, 6)), "2024/5/1～1/6");
  EXPECT_EQ(GetTermTextUpToMinutes(start, DateTime(2099, 12, 1), true), "2024/5/1 9:05～12/1 0:00");
}

TEST(StringUtil, ParsesQueries) {
  using Entry = QueryValues::Entry;
  EXPECT_THAT(ParseQueryString("app://x?a=1,2&b%20c=d+e%2Bf=g&bare").entries,
              ElementsAre(Entry{"a", "1"}, Entry{"a", "2"}, Entry{"b c", "d e f"}, Entry{std::nullopt, "bare"}));
  EXPECT_THAT(ParseQueryString("").entries, ElementsAre(Entry{}));
}

struct Page {
  std::string title;
  int32_t count = 0;
  uint8_t small = 7;
  bool isOpen = false;
  double ratio = 0.5;
  float scale = 0.5f;
  VELMORA_FIELDS(title, count, small, isOpen, ratio, scale)
};

TEST(HtmlUtil, ReadsElementsById) {
  EXPECT_THAT(HtmlUtil::ParseId(R"(<p id="o"><B ID='a'> one </b><i id="a">two</i></p><i id="b">x</u>)"),
              ElementsAre(Pair("a", "one ")));
  // A text of white space alone keeps the last of it.
  EXPECT_THAT(HtmlUtil::ParseId("<b id=\"a\"> \n </b><b id=\"c\">\u3000\u3000</b>"),
              ElementsAre(Pair("a", " "), Pair("c", "\u3000")));

  const auto page =
      HtmlUtil::MapId<Page>(R"(<b id="title">Hi</b><b id="count">12 </b><b id="small">300</b><b id="isOpen">True</b>)");
  EXPECT_EQ(std::tuple(page.title, page.count, page.small, page.isOpen), std::tuple("Hi", 12, 7, true));
}

// Tag names and the space before the id are those of any script, and the closing tag matches in any case.
TEST(HtmlUtil, ReadsElementsOfEveryScript) {
  EXPECT_THAT(HtmlUtil::ParseId("<名前 id='a'>x</名前><b\u3000id='b'>y</b><Äb_1 id=\"c\">z</äB_1><b\u00A0id='d'>w</b>"),
              ElementsAre(Pair("a", "x"), Pair("b", "y"), Pair("c", "z"), Pair("d", "w")));
}

// Reals are read as the invariant culture writes them; what is none of its forms leaves the member as it was.
TEST(HtmlUtil, MapsRealsAsTheInvariantCultureWritesThem) {
  const auto map = [](std::string_view text) {
    const auto page = HtmlUtil::MapId<Page>("<b id=\"ratio\">" + std::string(text) + "</b><b id=\"scale\">" +
                                            std::string(text) + "</b>");
    return std::pair(page.ratio, static_cast<double>(page.scale));
  };
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const std::pair<std::string_view, double> cases[] = {
      {"1,000.25", 1000.25},     {"-12,345", -12345}, {" 2.5e3 ", 2500}, {"Infinity", kInfinity},
      {"-Infinity", -kInfinity}, {",5", 0.5},         {"1.5,0", 0.5},    {"inf", 0.5},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(map(text), std::pair(expected, expected)) << text;
  }
  const auto [ratio, scale] = map("NaN");
  EXPECT_TRUE(std::isnan(ratio) && std::isnan(scale));
}

}  // namespace
}  // namespace velmora
