// Preferences of developer builds and test servers.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::Develop {

inline constexpr TextKey CustomDownloadSettingData{"develop/customAssetBundleDownloadPath", Scope::Shared};
inline constexpr FlagKey AgeVerified{"develop/ageVerified2"};
inline constexpr TextKey LocalPrefsSearchKeyHistory{"develop/localPrefsSearchKeyHistory", Scope::Shared};

}  // namespace velmora::LocalPrefsUtil::Develop
