// Korean particles after a word that a text was filled with: "{0}을(를)" reads "토마토를" or "당근을", as the word
// ends.
#pragma once

#include <string>
#include <string_view>

namespace velmora::KoreanParticles {

// Each paired form, such as 을(를), 이(가), 은(는), 와(과) or (으)로, becomes the one that the word before it takes. A
// word that ends in a Hangul syllable or a digit decides; after any other letter both forms stay, as the wording has
// them. Closing quotes and brackets between the word and the particle are looked through.
std::string Resolve(std::string_view text);

}  // namespace velmora::KoreanParticles
