// Local state of the fashion contest.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::FashionContest {

// The award page, until the player has opened it.
inline constexpr TextKey AwardUrl{"fashionContest/awardUrl"};

}  // namespace velmora::LocalPrefsUtil::FashionContest
