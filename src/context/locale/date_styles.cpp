#include "context/locale/date_styles.h"

namespace velmora::LanguageUtil {
namespace {

const StringUtil::DateStyle kJapanese{.dayWithWeekday = "{0}（{1}）",
                                      .weekdays = {"日", "月", "火", "水", "木", "金", "土"}};
const StringUtil::DateStyle kEnglish{.day = "MMM d, yyyy",
                                     .dayOfThisYear = "MMM d",
                                     .time = "h:mm tt",
                                     .termSeparator = " – ",
                                     .dayWithWeekday = "{1}, {0}"};
const StringUtil::DateStyle kKorean{.day = "yyyy. M. d.",
                                    .dayOfThisYear = "M. d.",
                                    .termSeparator = " ~ ",
                                    .weekdays = {"일", "월", "화", "수", "목", "금", "토"}};
const StringUtil::DateStyle kTraditionalChinese{.dayWithWeekday = "{0}（{1}）",
                                                .weekdays = {"週日", "週一", "週二", "週三", "週四", "週五", "週六"}};

}  // namespace

const StringUtil::DateStyle& DateStyleOf(InAppLanguage language) {
  switch (language) {
    case InAppLanguage::CanadianEnglish: return kEnglish;
    case InAppLanguage::Korean: return kKorean;
    case InAppLanguage::TraditionalChinese: return kTraditionalChinese;
    default: return kJapanese;
  }
}

}  // namespace velmora::LanguageUtil
