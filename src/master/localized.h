// A master column that comes in every language: `crop.name()` is the crop's name as the player reads it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "master/language.h"

namespace velmora {

template <class Value>
struct Localized {
  using Form = Value;
  // In a file the five forms lie side by side in the row: "name", "nameJAJP" and so on.
  static constexpr std::array<std::string_view, 5> kKeySuffixes{"", "JAJP", "ENCA", "KOKR", "ZHTW"};

  // Indexed by InAppLanguage; that of None is the base column.
  std::array<Value, kKeySuffixes.size()> forms;

  const Value& Base() const { return forms.front(); }

  // A form that is empty falls back to the base column.
  const Value& In(InAppLanguage language) const {
    const auto index = static_cast<size_t>(language);
    return index < forms.size() && !forms[index].empty() ? forms[index] : Base();
  }

  const Value& operator()() const { return In(CurrentLanguage()); }
};

using LocalizedText = Localized<std::string>;

}  // namespace velmora
