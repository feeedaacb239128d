// Which language the app speaks.
#pragma once

#include "master/enums/user.h"

namespace velmora::LanguageUtil {

// Japanese in the Japanese edition; else the user's setting, or the temporary language until that is known.
InAppLanguage GetInAppLanguage();

InAppLanguage GetTempInAppLanguage();
void SetTempInAppLanguage(InAppLanguage language);

InAppLanguage GetDeviceLanguage();

// The temporary language that the title sets: Japanese in the Japanese edition, else the one stored, else the
// device's.
InAppLanguage GetTitleLanguage();

}  // namespace velmora::LanguageUtil
