// The face in which each language is drawn. The faces are installed with the system, so there is nothing to download.
#pragma once

#include <string_view>

#include "base/observable.h"
#include "master/enums/user.h"

namespace velmora::FontManager {

// Every face has all four scripts; they differ in the regional forms of the characters that the scripts share.
std::string_view GetFont(InAppLanguage language);
void UseFontOf(InAppLanguage language);

// Once the master data is there: also takes from it how small a text may shrink.
Observable<Unit> LoadObservable(InAppLanguage language);

}  // namespace velmora::FontManager
