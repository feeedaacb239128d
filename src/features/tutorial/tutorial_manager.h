// The tutorial player, as the rest of the app sees it.
#pragma once

#include "base/observable.h"

namespace velmora::TutorialManager {

bool isPlayingTutorial();
// Ends the tutorial that is playing, as if it had run to its end.
void Stop();

// Each starts the tutorials of its kind that are due, unless one is playing.
namespace StartUpTriggered {
void PlayIfNeeded();
}
namespace MatchingTriggered {
void PlayIfNeeded();
}
namespace RestartTriggered {
void PlayIfNeeded();
}
namespace UITriggered {
// A screen passes its own tag.
void PlayIfNeeded(std::string_view triggerTargetUIName);
}  // namespace UITriggered

}  // namespace velmora::TutorialManager
