/*
 * Judges typed text in two stages and reshapes text for display. The checks made in the app come
 * first and give the key of one message; only a text that passes them is sent to the server's
 * search for forbidden words. Either stage's refusal ends in the same kind of notice and a false
 * result. The shaping functions count graphemes, not bytes, so a character built of several code
 * points is never split, and they share one way of unifying line breaks.
 */
#include "ui/widgets/text_input.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/string_util.h"
#include "base/strings.h"
#include "platform/device/sharing.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/toast/toast_manager.h"

namespace velmora::TextUtil {
namespace {

// Both ends belong to the range.
struct CodeRange {
  char32_t first;
  char32_t last;
};

// What the Japanese font draws: Latin, Greek, Cyrillic, punctuation, symbols, kana, kanji and the wide forms.
constexpr CodeRange kWhiteList[] = {{0x20, 0x7E},     {0xA1, 0x17F},    {0x391, 0x3C9},   {0x401, 0x451},
                                    {0x2010, 0x2027}, {0x2030, 0x203B}, {0x2100, 0x22FF}, {0x2460, 0x2606},
                                    {0x2660, 0x266F}, {0x3000, 0x30FF}, {0x4E00, 0x9FFF}, {0xFF01, 0xFF9F}};
constexpr CodeRange kEmoji[] = {
    {0x2300, 0x23FF}, {0x2600, 0x27BF}, {0x2B00, 0x2BFF}, {0xFE0F, 0xFE0F}, {0x1F000, 0x1FAFF}};

auto IsIn(std::span<const CodeRange> ranges) {
  // The lambda keeps only a view of the ranges, so the array behind it must outlive the lambda;
  // the tables here are constants of the file.
  return [ranges](char32_t code) {
    return std::ranges::any_of(ranges, [code](CodeRange range) { return range.first <= code && code <= range.last; });
  };
}

bool HasWhiteList() {
  const InAppLanguage language = LanguageUtil::GetInAppLanguage();
  return language == InAppLanguage::Japanese || language == InAppLanguage::CanadianEnglish;
}

// Every code point of the grapheme must be in the list, so one unlisted mark attached to a listed
// letter rules out the whole grapheme.
bool IsListed(const std::string& grapheme) { return std::ranges::all_of(ToCodePoints(grapheme), IsIn(kWhiteList)); }

bool IsEmoji(const std::string& grapheme) {
  // The two tables overlap, and the white list wins. A plain U+2605 is in both and counts as text;
  // followed by U+FE0F, which is not listed, the same star counts as an emoji.
  return !IsListed(grapheme) && std::ranges::any_of(ToCodePoints(grapheme), IsIn(kEmoji));
}

}  // namespace

bool IsDisplayable(std::string_view text) {
  // Line breaks are taken out first because the white list starts at 0x20 and would refuse them.
  return !HasWhiteList() ||
         std::ranges::all_of(Graphemes(ReplaceNewlineCode(text, "")),
                             [](const std::string& grapheme) { return IsListed(grapheme) || IsEmoji(grapheme); });
}

bool IsEmojiIncluded(std::string_view text) { return HasWhiteList() && std::ranges::any_of(Graphemes(text), IsEmoji); }

namespace {

InputFault FindNameFault(std::string_view text) {
  const auto& detail = ApplicationContext::UserData().userDetail;
  // An exact comparison, made before all other checks; a blank stored name is not compared.
  if (detail && !IsBlank(detail->name) && detail->name == text) return {"[NEW_NAME_IS_SAME_AS_CURRENT_NAME]"};
  const TextFault fault = TextBounds::FindFault(text, PlayerText::Name);
  // The length outweighs every other fault but the current name, even a character that stops the bound's own count.
  const bool isTooLong = fault == TextFault::TooLong ||
                         (IsValidUtf8(text) && Utf16Length(text) > TextBounds::Of(PlayerText::Name).maxUtf16Units);
  if (isTooLong) return {"[ENTER_10_CHARACTERS_OR_LESS]"};
  if (Contains(text, "\u3000")) return {"[FULL_WIDTH_SPACE_CANNOT_BE_USED]"};
  if (Contains(text, " ")) return {"[HALF_WIDTH_SPACE_CANNOT_BE_USED]"};
  if (IsEmojiIncluded(text)) return {"[UNUSABLE_CHARACTER_CONTAINS]"};
  // Whatever the language, a name must show as it was typed.
  if (fault != TextFault::None || (!IsBlank(text) && !StringUtil::IsShowableName(text)))
    return {"[UNUSABLE_CHARACTER_CONTAINS]"};
  // A blank name that breaks no bound gets here without a fault, and FindInputFault then asks for
  // characters.
  return {};
}

InputFault FindBoundFault(std::string_view text, PlayerText kind) {
  const TextBound bound = TextBounds::Of(kind);
  switch (TextBounds::FindFault(text, kind)) {
    case TextFault::None: return {};
    case TextFault::TooLong: return {"[TEXT_TOO_LONG]", bound.maxUtf16Units};
    case TextFault::TooManyLines: return {"[TEXT_TOO_MANY_LINES]", bound.maxLines};
    case TextFault::UnusableCharacter: return {"[UNUSABLE_CHARACTER_CONTAINS]"};
  }
  return {};
}

}  // namespace

InputFault FindInputFault(std::string_view text, PlayerText kind) {
  const InputFault fault = kind == PlayerText::Name ? FindNameFault(text) : FindBoundFault(text, kind);
  // The more exact message wins: the checks for the white list and for blank text run only when
  // the kind's own rules found nothing.
  if (!fault.key.empty()) return fault;
  if (!IsDisplayable(text)) return {"[UNUSABLE_CHARACTER_CONTAINS]"};
  return {IsBlank(text) ? "[PLEASE_INPUT_CHARACTER]" : ""};
}

// The text is taken by value because the coroutine still needs it after waiting for the server.
Observable<bool> ValidateInpuTextObservable(std::string text, PlayerText kind) {
  InputFault fault = FindInputFault(text, kind);
  if (fault.key.empty()) {
    const bool isName = kind == PlayerText::Name;
    if ((co_await APIConnection::UserDetectNgWord(text, isName)).ngWordList.empty()) co_return true;
    fault = {"[NG_WORD_CONTAINS]"};
  }
  // Only a bound above 0 is passed on to fill in the message; the other messages take no number.
  co_await CommonDialogFactory::CreateNotice(fault.bound > 0 ? Text(fault.key, fault.bound) : Text(fault.key));
  co_return false;
}

Observable<bool> ValidateInpuTextsObservable(std::vector<std::pair<std::string, PlayerText>> parts) {
  std::vector<std::string> texts;
  InputFault fault;
  for (const auto& [text, kind] : parts) {
    texts.push_back(text);
    // Blank parts are skipped, so a note may be left out beside a title. The first fault is kept,
    // while the loop goes on collecting texts.
    if (fault.key.empty() && !IsBlank(text)) fault = FindInputFault(text, kind);
  }
  const std::string joined = Join("\n", texts);
  // Two empty parts join to a single line feed, which is still blank, so at least one part must be
  // filled.
  if (fault.key.empty() && IsBlank(joined)) fault = {"[PLEASE_INPUT_CHARACTER]"};
  if (fault.key.empty()) {
    if ((co_await APIConnection::UserDetectNgWord(joined, false)).ngWordList.empty()) co_return true;
    fault = {"[NG_WORD_CONTAINS]"};
  }
  co_await CommonDialogFactory::CreateNotice(fault.bound > 0 ? Text(fault.key, fault.bound) : Text(fault.key));
  co_return false;
}

std::string ReplaceNewlineCode(std::string_view text, std::string_view replacement) {
  // The pair goes first, so that it counts as one break: with a space as replacement, "a\r\nb\rc"
  // becomes "a b c". Replacing "\r" first would leave two breaks after the "a".
  return Replace(Replace(Replace(text, "\r\n", "\n"), "\r", "\n"), "\n", replacement);
}

std::string ControlTextNewLine(std::string_view text, int maxTextLength) {
  if (IsBlank(text)) return std::string(text);
  const std::vector<std::string> graphemes = Graphemes(text);
  std::string wrapped;
  int count = 0;
  for (size_t i = 0; i < graphemes.size(); ++i) {
    const std::string grapheme = ReplaceNewlineCode(graphemes[i], "\n");
    wrapped += grapheme;
    if (grapheme == "\n") {
      // A line break in the text starts a new count, so only longer runs are broken. With a limit
      // of 3, "abcdefg" becomes "abc\ndef\ng", while "abcdef" gets no break at its end.
      count = 0;
    } else if (++count == maxTextLength && i + 1 < graphemes.size()) {
      wrapped += "\n";
      count = 0;
    }
  }
  return wrapped;
}

std::string GetChatShortMessage(std::string_view message, int length) {
  constexpr std::string_view kEllipsis = "...";
  std::vector<std::string> graphemes = Graphemes(ReplaceNewlineCode(message, " "));
  // A length of 10 keeps 7 graphemes and leaves 3 for the dots. The floor of 0 stops a length
  // below 3 from turning into a huge unsigned count.
  const size_t kept = std::max<ptrdiff_t>(length - std::ssize(kEllipsis), 0);
  if (graphemes.size() > kept) {
    graphemes.resize(kept);
    graphemes.emplace_back(kEllipsis);
  }
  return Join("", graphemes);
}

std::string GetTextWithLineBreaksInserted(std::string baseText, std::string_view targetText, bool isFront) {
  const size_t position = baseText.find(targetText);
  // With "Hello world" and "world", the break goes in at 6 for the front or 11 for the back. A
  // target that is not found leaves the text as it was.
  if (position != std::string::npos) baseText.insert(isFront ? position : position + targetText.size(), "\n");
  return baseText;
}

void CopyToClipBoard(const std::string& copyValue, const std::string& toastMessage) {
  Log("copyValue:" + copyValue);
  Clipboard::SetText(copyValue);
  // The copy is already made here; only a toast that is empty or already there is left out.
  if (toastMessage.empty() || ToastManager::ExistsSameMessage(toastMessage)) return;
  Log("toastMessage:" + toastMessage);
  ToastManager::Add(toastMessage);
}

}  // namespace velmora::TextUtil
