// Which language the app speaks.
#pragma once

#include <optional>

#include "master/enums/user.h"

namespace velmora::LanguageUtil {

// Japanese in the Japanese edition; else the user's setting, or the temporary language until that is known.
InAppLanguage GetInAppLanguage();

InAppLanguage GetTempInAppLanguage();
void SetTempInAppLanguage(InAppLanguage language);

InAppLanguage GetDeviceLanguage();
// The temporary language that a first start takes: Japanese in the Japanese edition, else the device's.
InAppLanguage GetFirstStartLanguage();

// The language that this run was started in (`--in-app-language ja`, `en`, `ko` or `zh-TW`), until it has been made
// the player's: it wins over the one that the player chose before, once, so that a choice in Settings later stands.
std::optional<InAppLanguage> GetLaunchLanguage();
void ForgetLaunchLanguage();
// The temporary language that the title sets: Japanese in the Japanese edition, else the launch language, else the
// one stored, else the device's.
InAppLanguage GetTitleLanguage();

}  // namespace velmora::LanguageUtil
