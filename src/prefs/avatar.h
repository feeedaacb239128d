// Preferences of the avatar screen.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::Avatar {

inline constexpr DateKey LastChangedTime{"avatar/lastChangedTime"};

}  // namespace velmora::LocalPrefsUtil::Avatar
