// Where a line of text may break. ICU answers, with the rules of each script: no line begins with a closing mark, a
// small kana or a sentence's end, none ends with an opening mark, and words that spaces part stay whole, Korean ones
// among them. One rule stands on top: the last character of a sentence does not begin a line alone, so that no line
// holds only "次。".
//
// The layout of a label would break Japanese and Chinese between any two characters, so a place where those may not
// break gets a word joiner, which draws nothing; a wrap of its own asks for the places themselves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr std::string_view kWordJoiner = "\u2060";

// The byte offsets inside the text before which a line may break, in order; neither 0 nor the end is among them.
std::vector<size_t> LineBreakOffsets(std::string_view text);

// Markup keeps its tags as they are; only the text between them is joined.
std::string WithLineBreakRules(std::string_view text, bool isMarkup = false);
// The text as written, without the joiners.
std::string WithoutLineBreakRules(std::string_view text);

}  // namespace velmora
