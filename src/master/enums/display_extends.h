// What the named text colours and font styles look like.
#pragma once

#include <string_view>

#include "master/enums/display.h"

namespace velmora {

namespace TextColorTypeExtends {
constexpr std::string_view Color(TextColorType color) {
  switch (color) {
    case TextColorType::Black: return "#3B4546";
    case TextColorType::Gray: return "#6D6D6D";
    case TextColorType::LightGray: return "#929292";
    case TextColorType::Magenta: return "#DE1D61";
    case TextColorType::Cyan: return "#48A8AB";
    case TextColorType::Yellow: return "#FFDD43";
    default: return "#FFFFFF";
  }
}
}  // namespace TextColorTypeExtends

namespace VelmoraFontStyleExtensions {
struct FontStyle {
  bool isBold = false;
  bool isItalic = false;
};

// For plain and rich text alike.
constexpr FontStyle GetFontStyle(VelmoraFontStyle style) {
  return {.isBold = style == VelmoraFontStyle::Bold, .isItalic = style == VelmoraFontStyle::Italic};
}
}  // namespace VelmoraFontStyleExtensions

}  // namespace velmora
