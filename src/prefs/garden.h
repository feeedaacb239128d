// Preferences of the garden screen and the farm.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil {

namespace Garden {

inline constexpr FlagKey PairButtonIsExpanded{"garden/pairButtonIsExpanded", true};
inline constexpr IdListKey AnimationPlayedTaskIdList{"garden/animationPlayedTaskIdList"};

}  // namespace Garden

namespace Farm {

constexpr IdListKey FertilizerMySetFertilizerIdList(int index) { return {{"farm/mySetFertilizerIdList_{}", index}}; }

}  // namespace Farm

namespace SpotPopup {

constexpr DateKey SpotPopupLastSeenTime(int64_t spotPopupId) { return {{"spotPopup/lastSeenTIme_{}", spotPopupId}}; }

}  // namespace SpotPopup

}  // namespace velmora::LocalPrefsUtil
