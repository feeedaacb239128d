// The count of login days behind the login milestones.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::Attribution {

inline constexpr IntKey LoginCount{"attribution/loginCount"};
inline constexpr DateKey LastLoginDate{"attribution/lastLoginDate"};

}  // namespace velmora::LocalPrefsUtil::Attribution
