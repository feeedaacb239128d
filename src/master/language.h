// The language in which master data is read. The app's locale layer keeps it up to date.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "master/enums/user.h"

namespace velmora {

// None, which reads the base columns, until it is set.
InAppLanguage CurrentLanguage();
void SetCurrentLanguage(InAppLanguage language);

// The text table lies above this layer, so the display names of enumerations reach it through a hook. Set it before
// other threads run; until then a key stands for its own text.
using TextLookup = std::function<std::string(std::string_view key)>;
void SetTextLookup(TextLookup lookup);
std::string LookUpText(std::string_view key);

}  // namespace velmora
