// ICU's break iterators over UTF-8 text, for the graphemes and the line breaks of base/strings.h and
// base/line_breaks.h.
#pragma once

#include <string_view>

#include <unicode/brkiter.h>

namespace velmora {

enum class BreakKind { Grapheme, Line };

// The iterator of that kind, set on the text's own bytes, so that its positions are byte offsets. There is one of each
// kind a thread, since making one reads the rules' data: it serves one walk at a time.
icu::BreakIterator& BreakIteratorOver(BreakKind kind, std::string_view text);

}  // namespace velmora
