// Checks what a player typed before it is sent, and shapes it for display.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/observable.h"
#include "rules/text_bounds.h"

namespace velmora::TextUtil {

// In Japanese and English, only the characters of the white list and emoji. Other languages accept anything.
bool IsDisplayable(std::string_view text);
bool IsEmojiIncluded(std::string_view text);
// What the app itself has against a text: the key of its message, empty when there is nothing, and the bound that the
// message names.
struct InputFault {
  std::string_view key;
  int bound = 0;
};
InputFault FindInputFault(std::string_view text, PlayerText kind);
// Also asks the server for forbidden words. When it gives false, the player has been told why, and the text is left
// where it was typed.
Observable<bool> ValidateInpuTextObservable(std::string text, PlayerText kind);
// Texts sent together, such as a title and its note: each within its own bound, and all of them joined by line feeds as
// one text, which must not be blank and whose forbidden words the server is asked of once.
Observable<bool> ValidateInpuTextsObservable(std::vector<std::pair<std::string, PlayerText>> parts);

std::string ReplaceNewlineCode(std::string_view text, std::string_view replacement);
// Breaks lines after `maxTextLength` graphemes.
std::string ControlTextNewLine(std::string_view text, int maxTextLength);
// On one line, and cut so that it has at most `length` graphemes with its "...".
std::string GetChatShortMessage(std::string_view message, int length);
// A line break before or after the first `targetText`.
std::string GetTextWithLineBreaksInserted(std::string baseText, std::string_view targetText, bool isFront);

void CopyToClipBoard(const std::string& copyValue, const std::string& toastMessage);

}  // namespace velmora::TextUtil
