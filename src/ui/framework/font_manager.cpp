/*
 * Picks the typeface for a language and hands it to the canvas, whose minimum text size the
 * loading flow also sets.
 */
#include "ui/framework/font_manager.h"

#include "master/constants/system.h"
#include "platform/ui/canvas.h"

namespace velmora::FontManager {

std::string_view GetFont(InAppLanguage language) {
  switch (language) {
    case InAppLanguage::Korean: return "Noto Sans CJK KR";
    case InAppLanguage::TraditionalChinese: return "Noto Sans CJK TC";
    // Japanese and whatever language has no case above share this face.
    default: return "Noto Sans CJK JP";
  }
}

void UseFontOf(InAppLanguage language) { Canvas::SetFontFamily(GetFont(language)); }

Observable<Unit> LoadObservable(InAppLanguage language) {
  UseFontOf(language);
  Canvas::SetMinimumTextSize(ConstSettings::MinimumFontSizeInDialog());
  co_return {};
}

}  // namespace velmora::FontManager
