// Display names of genders and languages. An unknown value gives an empty text.
#pragma once

#include <string>

#include "master/enums/user.h"

namespace velmora {

namespace GenderTypeExtends {
std::string Name(GenderType gender);
}  // namespace GenderTypeExtends

namespace InAppLanguageExtends {
std::string Name(InAppLanguage language);
}  // namespace InAppLanguageExtends

}  // namespace velmora
