// The presentation that plays when a task of the garden is completed.
#include "features/task/task_presentation.h"
#include "rules/garden_progress.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "services/core/sound/sound_manager.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

using TaskPresentation = GardenTest;

constexpr int64_t kIslandAreaId = 3001, kLastIslandTaskId = 30010004;
constexpr auto kTaskBgm = "Sound/BGM/TaskBGM";

// The island's last task completes its area and opens none after it: the task music, stopped after the decoration,
// still comes back once the area's effect has played, for the clouds there would be to clear.
TEST_F(TaskPresentation, AnAreaCompletedWithNoAreaToOpenHasTheTaskMusicAgainAfterItsEffect) {
  CompleteTask(kLastIslandTaskId - 1);
  EnterGarden();
  CompleteTask(kLastIslandTaskId);
  const auto& tasks = ApplicationContext::UserData().userTaskList;
  const auto userTask = std::ranges::find(tasks, kLastIslandTaskId, &UserTaskInfo::taskId);
  ASSERT_NE(userTask, tasks.end());
  ASSERT_TRUE(AreaUtil::IsAreaCompleted(ApplicationContext::UserData(), kIslandAreaId));
  ASSERT_TRUE(GardenManager::GetNextAreaList(userTask->userGardenId, kLastIslandTaskId).empty());

  bool hasEnded = false;
  TaskFlow::TaskCompleteAnimationObservable(*userTask, Hold()).Finally([&hasEnded] { hasEnded = true; }).Subscribe();
  int starts = 0;
  bool wasPlaying = false;
  for (int step = 0; step < 1200 && !hasEnded; ++step) {
    if (Sees("changeElementButton")) Tap("changeElementButton");
    Advance(0.05);
    const bool isPlaying = SoundManager::SubBgm().IsPlaying();
    starts += isPlaying && !wasPlaying;
    wasPlaying = isPlaying;
  }
  ASSERT_TRUE(hasEnded);
  EXPECT_EQ(starts, 2) << "once with the elements, once more after the area's effect";
  EXPECT_FALSE(SoundManager::SubBgm().IsSameClipPlaying(kTaskBgm)) << "stopped at the end";
}

}  // namespace
}  // namespace velmora
