/*
 * Works out the chat's measures by lookup: panel kinds map to fixed numbers, and a font size index
 * picks one of three master constants. GetMessageLineHeight builds on two of these lookups,
 * multiplying the language's coefficient by the font size. GetInlineMaxTextLength reads the stored
 * font size setting itself, while the other font functions take the index from their caller.
 */
#include "features/chat/chat_layout.h"

#include "master/constants/chat.h"
#include "prefs/config.h"

namespace velmora::ChatUtil {

using namespace ConstChat;

namespace {

// An index other than 1 or 2 falls back to the small value, so a value out of range needs no check
// by the callers.
template <class Value>
Value ForFontSize(int index, const Constant<Value>& small, const Constant<Value>& medium,
                  const Constant<Value>& large) {
  return index == 2 ? large() : index == 1 ? medium() : small();
}

}  // namespace

float GetPanelHeight(InputPanelType panel) {
  switch (panel) {
    case InputPanelType::Stamp: return 850;
    case InputPanelType::Menu: return 450;
    default: return 150;
  }
}

// Each offset is GetPanelHeight for the same panel plus 140, as in 850 + 140 = 990 for Stamp, so
// the two functions have to change together.
float GetScrollOffset(InputPanelType panel) {
  switch (panel) {
    case InputPanelType::Stamp: return 990;
    case InputPanelType::Menu: return 590;
    default: return 290;
  }
}

int GetMessageFontSize(int fontSizeIndex) {
  return ForFontSize(fontSizeIndex, MessageSmallFontSize, MessageMediumFontSize, MessageLargeFontSize);
}

int GetInlineMaxTextLength() {
  return ForFontSize(LocalPrefsUtil::Config::ChatFontSizeSettingValue.Get(), MessageInlineMaxTextLengthForSmallFont,
                     MessageInlineMaxTextLengthForMediumFont, MessageInlineMaxTextLengthForLargeFont);
}

float GetCellViewSizeCoefficient(InAppLanguage language, int fontSizeIndex) {
  switch (language) {
    case InAppLanguage::Japanese:
    case InAppLanguage::CanadianEnglish:
      return ForFontSize(fontSizeIndex, CellViewSizeCoefficientForSmallFont, CellViewSizeCoefficientForMediumFont,
                         CellViewSizeCoefficientForLargeFont);
    case InAppLanguage::Korean:
      return ForFontSize(fontSizeIndex, CellViewSizeCoefficientForSmallFontKOKR,
                         CellViewSizeCoefficientForMediumFontKOKR, CellViewSizeCoefficientForLargeFontKOKR);
    case InAppLanguage::TraditionalChinese:
      return ForFontSize(fontSizeIndex, CellViewSizeCoefficientForSmallFontZHTW,
                         CellViewSizeCoefficientForMediumFontZHTW, CellViewSizeCoefficientForLargeFontZHTW);
    // Other languages get 0, which makes GetMessageLineHeight 0 for them too.
    default: return 0;
  }
}

float GetMessageLineHeight(InAppLanguage language, int fontSizeIndex) {
  return GetCellViewSizeCoefficient(language, fontSizeIndex) * static_cast<float>(GetMessageFontSize(fontSizeIndex));
}

}  // namespace velmora::ChatUtil
