// The measures of the chat, which follow its input panel, the font size setting and the language.
#pragma once

#include "master/enums/user.h"

namespace velmora::ChatUtil {

enum class InputPanelType { Closed, Menu, Stamp };

float GetPanelHeight(InputPanelType panel);
float GetScrollOffset(InputPanelType panel);

// A font size index is 0 for small, 1 for medium and 2 for large.
int GetMessageFontSize(int fontSizeIndex);
// The graphemes on a line, at the size that the player has chosen.
int GetInlineMaxTextLength();
float GetCellViewSizeCoefficient(InAppLanguage language, int fontSizeIndex);
// What a row's height counts for each line of its message, which the message's lines then take.
float GetMessageLineHeight(InAppLanguage language, int fontSizeIndex);

}  // namespace velmora::ChatUtil
