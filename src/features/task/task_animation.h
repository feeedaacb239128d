// Whether the animation of a cleared task is played, as the player has set it.
#pragma once

#include <cstdint>

namespace velmora {

enum class SkipAnimationStatus { PlayAlways, SkipAlways, PlayFirstTimeOnly };

namespace TaskUtil {

bool IsSkipAnimation(int64_t taskId);
// Skipping is offered once, when an animation is about to be played again.
bool IsShowSkipAnimationConfirmDialog(int64_t taskId);

}  // namespace TaskUtil

}  // namespace velmora
