// Preferences of the battle screens.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::Battle {

// The objects last placed in a formation of that many slots.
std::vector<int64_t> GetSelectedUserObjeIdList(int maxSetObjeNum);
void SetSelectedUserObjeIdList(int maxSetObjeNum, const std::vector<int64_t>& userObjeIdList);

inline constexpr FloatKey PlaySpeed{"battle/PlaySpeed", 1.0f};
// Battles challenged today.
inline constexpr IntKey ChallengedNum{"battle/challengedNum"};
inline constexpr FlagKey IsSeenSubObjeDescriptionPopup{"battle/isSeenSubObjeDescriptionPopup"};
inline constexpr IntKey MaxProgressScore{"battle/maxProgressScore"};
inline constexpr IdListKey SeenAchievementPackReleaseDialogIdList{"battle/seenAchievementPackReleaseDialogIdList"};

}  // namespace velmora::LocalPrefsUtil::Battle
