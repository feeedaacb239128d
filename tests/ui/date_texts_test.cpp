#include "base/string_util.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"

namespace velmora {
namespace {

class DateTexts : public InterfaceTest {};

// Each language orders a date its own way, names the weekday in its own words and joins the ends of a term with its own
// mark; a term into another year names both years.
TEST_F(DateTexts, EachLanguageWritesDatesItsOwnWay) {
  const struct {
    InAppLanguage language;
    const char* term;
    const char* termOfOneYear;
    const char* dayWithWeekday;
  } cases[] = {
      {InAppLanguage::Japanese, "2024/12/31 15:00～2099/12/30 15:00", "2024/5/1～5/31", "2024/5/1（水）"},
      {InAppLanguage::CanadianEnglish, "Dec 31, 2024 3:00 PM – Dec 30, 2099 3:00 PM", "May 1, 2024 – May 31",
       "Wed, May 1, 2024"},
      {InAppLanguage::Korean, "2024. 12. 31. 15:00 ~ 2099. 12. 30. 15:00", "2024. 5. 1. ~ 5. 31.", "2024. 5. 1. (수)"},
      {InAppLanguage::TraditionalChinese, "2024/12/31 15:00～2099/12/30 15:00", "2024/5/1～5/31", "2024/5/1（週三）"},
  };
  InEachLanguage([&](InAppLanguage language) {
    const auto* c = std::ranges::find(cases, language, [](const auto& row) { return row.language; });
    ASSERT_NE(c, std::end(cases));
    EXPECT_EQ(StringUtil::GetTermTextUpToMinutes(DateTime(2024, 12, 31, 15, 0), DateTime(2099, 12, 30, 15, 0), true),
              c->term);
    EXPECT_EQ(StringUtil::GetTermTextUpToDays(DateTime(2024, 5, 1), DateTime(2024, 5, 31)), c->termOfOneYear);
    EXPECT_EQ(StringUtil::GetDateTextUpToDaysWithDayOfWeek(DateTime(2024, 5, 1)), c->dayWithWeekday);
  });
}

}  // namespace
}  // namespace velmora
