// Turns the fixed words by which master data names things into the player's language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora::ConstTextAdapter {

// An unknown word is logged as an error and comes back unchanged.
std::string Exchange(std::string_view word);

// For an enumeration whose members 1, 2, 3... are named by `words`; any other value gives an empty text.
template <class Enum>
std::string ExchangeNth(Enum value, std::initializer_list<std::string_view> words) {
  const auto number = static_cast<size_t>(value);
  return number >= 1 && number <= words.size() ? Exchange(words.begin()[number - 1]) : "";
}

}  // namespace velmora::ConstTextAdapter
