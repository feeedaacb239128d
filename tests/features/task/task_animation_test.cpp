/*
 * Sets the skip preference, the list of played tasks and the mark that the player has answered,
 * then checks whether a task's animation is skipped and whether skipping is offered. The temporary
 * profile must be created first, as the test writes all three to local prefs.
 */
#include <gmock/gmock.h>

#include "features/task/task_animation.h"
#include "prefs/config.h"
#include "prefs/garden.h"
#include "tests/support/temporary_profile.h"

namespace velmora {
namespace {

TEST(TaskAnimation, IsSkippedAsSetAndSkippingIsOfferedOnceItWasSeen) {
  TemporaryProfile profile;
  using enum SkipAnimationStatus;
  constexpr int64_t kPlayed = 7;
  constexpr int64_t kNew = 8;
  LocalPrefsUtil::Garden::AnimationPlayedTaskIdList.Set({kPlayed});
  struct Case {
    SkipAnimationStatus setting;
    bool hasAnswered;
    int64_t taskId;
    bool isSkipped, isOffered;
  };
  // Under PlayFirstTimeOnly, task 7 is skipped because it is in the played list, while task 8
  // plays. Under PlayAlways, task 7 plays with the offer until it has been answered.
  for (const Case c : {
           Case{SkipAlways, false, kNew, true, false},
           Case{PlayFirstTimeOnly, false, kNew, false, false},
           Case{PlayFirstTimeOnly, false, kPlayed, true, false},
           Case{PlayAlways, false, kNew, false, false},
           Case{PlayAlways, false, kPlayed, false, true},
           Case{PlayAlways, true, kPlayed, false, false},
       }) {
    LocalPrefsUtil::Config::SkipAnimation.Set(static_cast<int>(c.setting));
    LocalPrefsUtil::Config::ConfirmedSkipAnimation.Set(c.hasAnswered);
    EXPECT_EQ(TaskUtil::IsSkipAnimation(c.taskId), c.isSkipped) << static_cast<int>(c.setting) << " " << c.taskId;
    EXPECT_EQ(TaskUtil::IsShowSkipAnimationConfirmDialog(c.taskId), c.isOffered)
        << static_cast<int>(c.setting) << " " << c.taskId << " " << c.hasAnswered;
  }
}

}  // namespace
}  // namespace velmora
