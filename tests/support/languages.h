// The languages that every text of the app is written in, and a way to check something in each of them.
#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "base/enum.h"
#include "server/context/locale/language_util.h"

namespace velmora {

inline constexpr InAppLanguage kEveryLanguage[] = {InAppLanguage::Japanese, InAppLanguage::CanadianEnglish,
                                                   InAppLanguage::Korean, InAppLanguage::TraditionalChinese};

// Runs the check once for each language, with the app's texts in it and its name on any failure.
inline void InEachLanguage(const std::function<void(InAppLanguage)>& check) {
  for (const InAppLanguage language : kEveryLanguage) {
    SCOPED_TRACE(EnumName(language));
    LanguageUtil::SetTempInAppLanguage(language);
    check(language);
  }
}

}  // namespace velmora
