// How far the tutorials have been played.
#pragma once

#include "master/enums/progress.h"
#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::Tutorial {

// The last tutorial played in the player's own garden, in a pair's garden, and among the spot tutorials.
inline constexpr LongKey PlayedTutorialId{"tutorial/playedTutorial"};
constexpr LongKey PlayedHeartplotTutorialId(TutorialCategoryType category) {
  return {{"tutorial/PlayedHeartplotTutorial_{}", category}};
}
constexpr LongKey PlayedSpotTutorialId(TutorialCategoryType category) {
  return {{"tutorial/PlayedSpotTutorial_{}", category}};
}

// Local state must be rebuilt from the server, as after an account take-over.
inline constexpr FlagKey NeedRestoration{"tutorial/needRestoration"};

}  // namespace velmora::LocalPrefsUtil::Tutorial
