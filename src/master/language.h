// The language in which master data is read. The app's locale layer answers for it, on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "master/enums/user.h"

namespace velmora {

// None, which reads the base columns, until it is set.
InAppLanguage CurrentLanguage();
using LanguageSource = std::function<InAppLanguage()>;
void SetLanguageSource(LanguageSource source);
inline void SetCurrentLanguage(InAppLanguage language) {
  SetLanguageSource([language] { return language; });
}

// The text table lies above this layer, so the display names of enumerations reach it through a hook. Set it before
// other threads run; until then a key stands for its own text.
using TextLookup = std::function<std::string(std::string_view key)>;
void SetTextLookup(TextLookup lookup);
std::string LookUpText(std::string_view key);

}  // namespace velmora
