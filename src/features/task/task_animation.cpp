/*
 * Decides from the stored setting and the list of played task ids whether to skip an animation or
 * offer skipping; nothing is written here.
 */
#include "features/task/task_animation.h"

#include "prefs/config.h"
#include "prefs/garden.h"

namespace velmora::TaskUtil {

namespace {

SkipAnimationStatus Setting() { return static_cast<SkipAnimationStatus>(LocalPrefsUtil::Config::SkipAnimation.Get()); }

bool WasPlayed(int64_t taskId) { return LocalPrefsUtil::Garden::AnimationPlayedTaskIdList.Contains(taskId); }

}  // namespace

bool IsSkipAnimation(int64_t taskId) {
  // Under PlayFirstTimeOnly, an id missing from the played list still plays.
  return Setting() == SkipAnimationStatus::SkipAlways ||
         (Setting() == SkipAnimationStatus::PlayFirstTimeOnly && WasPlayed(taskId));
}

bool IsShowSkipAnimationConfirmDialog(int64_t taskId) {
  return Setting() == SkipAnimationStatus::PlayAlways && WasPlayed(taskId) &&
         !LocalPrefsUtil::Config::ConfirmedSkipAnimation.Get();
}

}  // namespace velmora::TaskUtil
