// Where Japanese and Chinese text may not be broken into lines. The layout breaks such text between any two
// characters; these rules keep a line from starting with a closing mark, a small kana or the end of a sentence, from
// ending with an opening mark, and keep a sentence's short kana ending with the word before it. Places where a break
// is not allowed get a word joiner, which draws nothing.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

inline constexpr std::string_view kWordJoiner = "\u2060";

// Markup keeps its tags as they are; only the text between them is joined.
std::string WithLineBreakRules(std::string_view text, bool isMarkup = false);
// The text as written, without the joiners.
std::string WithoutLineBreakRules(std::string_view text);

}  // namespace velmora
