// Texts as the game shows and checks them: previews, placeholders, dates and periods, addresses and queries.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/date_time.h"

namespace velmora::StringUtil {

int GetLineCount(std::string_view text);
// One line of at most `length` UTF-16 units, ending in "..." when it was cut.
std::string GetChatShortMessage(std::string_view message, int length);
std::string GetTextWithoutColorTag(std::string_view text);

// A placeholder is anything in braces. These fill them from the left, whatever they say; braces in a word are not
// taken for another placeholder.
std::string ReplaceDefinedWord(std::string_view message, std::string_view word);
std::string ReplaceDefinedWords(std::string_view message, const std::vector<std::string>& words);
// Replaces every occurrence of each key in turn. Throws std::invalid_argument for a key that is not in braces.
std::string ReplaceDefinedWordsByKey(std::string_view message,
                                     const std::vector<std::pair<std::string, std::string>>& replacements);

bool ValidateMailAddress(std::string_view mail);
bool ValidatePassword(std::string_view password);
inline bool CanChangeUserName(std::string_view beforeName) { return beforeName.empty(); }
// Whether a name shows as it is written, the same to everyone who reads it: no control character (NUL and line breaks
// among them), no mark that turns the direction of the text around it, no noncharacter, and not only characters that
// draw nothing of their own (marks, format controls, fillers).
bool IsShowableName(std::string_view name);
// A control character, a line or paragraph separator, a mark or isolate that turns the direction of the text around it,
// an annotation mark or a noncharacter: what no text that a player writes may hold, but for its line breaks.
bool IsHidingCharacter(char32_t code);
// Sorts texts as people of the locale sort them, such as "ja_JP.UTF-8", equal ones kept in their order; an empty, "C"
// or "POSIX" locale sorts them in the common order of every language.
void SortInLocale(std::vector<std::string>& texts, std::string_view locale);
// The text in small letters as people of the locale write them, every script's capitals included: "ÉTAT" is "état",
// and "I" is a dotless "ı" for "tr_TR.UTF-8".
std::string ToLowerInLocale(std::string_view text, std::string_view locale);
// The marks with which people of the locale write a number: "," before the decimals and "." between groups of digits
// for "de_DE.UTF-8"; an empty, "C" or "POSIX" locale, or one unknown, writes "." and ",".
struct NumberMarks {
  std::string decimal = ".";
  std::string grouping = ",";
};
NumberMarks NumberMarksOf(std::string_view locale);

std::string GetTimeText(DateTime date);                       // 9:05
std::string GetDateTextUpToDays(DateTime date);               // 2024/5/1
std::string GetDateTextUpToMinutes(DateTime date);            // 2024/5/1 9:05
std::string GetDateTextUpToSeconds(DateTime date);            // 2024/5/1 9:05:00
std::string GetDateTextUpToDaysWithDayOfWeek(DateTime date);  // 2024/5/1 (Wed), in every language
// 2024/5/1～5/31
std::string GetTermTextUpToDays(DateTime startDate, DateTime endDate);
// 2024/5/1～5/31 23:59, or with the time of the start too.
std::string GetTermTextUpToMinutes(DateTime startDate, DateTime endDate, bool isConvertStartDateToMinutes);

// The values of a query in their order. A name may come several times, and a piece without "=" has none.
struct QueryValues {
  struct Entry {
    std::optional<std::string> name;
    std::string value;

    bool operator==(const Entry&) const = default;
  };

  std::vector<Entry> entries;

  std::vector<std::string> GetValues(std::string_view name) const;
};

// Reads what follows the first "?", or the whole text. A value with commas counts as several.
QueryValues ParseQueryString(std::string_view query);

}  // namespace velmora::StringUtil
