// Our small markup, turned into the HTML that the toolkit lays out.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Any tag other than colour (a code, or one of a few common names), size and sprite is shown as it stands. Sprites are
// `spriteSize` units high.
std::string RichTextToHtml(std::string_view markup, int spriteSize);

}  // namespace velmora
