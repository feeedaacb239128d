#include "base/string_util.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"

namespace velmora {
namespace {

class DateTexts : public InterfaceTest {};

// Dates read the same in every language: year first, English weekday names, and the full-width tilde between the ends
// of a term, whose end gives month and day only, also in another year.
TEST_F(DateTexts, EveryLanguageWritesDatesTheSameWay) {
  InEachLanguage([&](InAppLanguage) {
    EXPECT_EQ(StringUtil::GetTermTextUpToMinutes(DateTime(2024, 12, 31, 15, 0), DateTime(2099, 12, 30, 15, 0), true),
              "2024/12/31 15:00\uFF5E12/30 15:00");
    EXPECT_EQ(StringUtil::GetTermTextUpToDays(DateTime(2024, 5, 1), DateTime(2024, 5, 31)), "2024/5/1\uFF5E5/31");
    EXPECT_EQ(StringUtil::GetDateTextUpToDaysWithDayOfWeek(DateTime(2024, 5, 1)), "2024/5/1 (Wed)");
    EXPECT_EQ(StringUtil::GetTimeText(DateTime(2024, 5, 1, 21, 5)), "21:05");
  });
}

}  // namespace
}  // namespace velmora
