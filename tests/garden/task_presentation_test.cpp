// The presentation that plays when a task of the garden is completed.
#include "features/task/task_presentation.h"

#include <algorithm>

#include "base/format.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "rules/garden_progress.h"
#include "scene/background_loader.h"
#include "scene/camera_controller.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "services/core/sound/sound_manager.h"
#include "tests/garden/garden_test.h"
#include "ui/framework/layers.h"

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

// The first area's last task completes it and opens the next: the camera goes to the area's effect base and then to
// the cloud base of each area opened, and stands where each is, so that the area fills the view.
TEST_F(TaskPresentation, TheAreaEffectAndTheCloudClearingMoveTheCameraToTheirBases) {
  constexpr int64_t kFirstArea = 1001, kLastTaskOfTheFirstArea = 10010005;
  for (int64_t task = 10010001; task < kLastTaskOfTheFirstArea; ++task) CompleteTask(task);
  EnterGarden();
  CompleteTask(kLastTaskOfTheFirstArea);
  const auto& tasks = ApplicationContext::UserData().userTaskList;
  const auto userTask = std::ranges::find(tasks, kLastTaskOfTheFirstArea, &UserTaskInfo::taskId);
  ASSERT_NE(userTask, tasks.end());
  ASSERT_TRUE(AreaUtil::IsAreaCompleted(ApplicationContext::UserData(), kFirstArea));
  const std::vector<const AreaMB*> opened = GardenManager::GetNextAreaList(userTask->userGardenId, userTask->taskId);
  ASSERT_FALSE(opened.empty());

  // The bases to be reached, in their order, each shot once the camera stands there.
  std::vector<std::pair<std::string, WorldObject>> bases = {
      {"task_area_effect", loader()->GetGardenEffectBase(GetMasterOf<AreaMB>().Require(kFirstArea))}};
  for (const AreaMB* area : opened) {
    bases.emplace_back(Format("task_cloud_clearing_{0}", area->id), loader()->GetGardenCloudBase(*area));
  }
  for (const auto& [name, base] : bases) ASSERT_TRUE(base) << name;
  bool hasEnded = false;
  TaskFlow::TaskCompleteAnimationObservable(*userTask, Hold()).Finally([&hasEnded] { hasEnded = true; }).Subscribe();
  size_t reached = 0;
  for (int step = 0; step < 2400 && !hasEnded; ++step) {
    if (Sees("changeElementButton")) Tap("changeElementButton");
    Advance(0.05);
    if (reached < bases.size() && Distance(CameraController::Position(), bases[reached].second.Position()) < 0.01f) {
      Advance(0.3);
      Shot(bases[reached].first);
      ++reached;
    }
  }
  ASSERT_TRUE(hasEnded);
  EXPECT_EQ(reached, bases.size()) << "the camera stood at each base in turn";
}

// The area's and the task's effects play in the garden, behind the interface: the black belts lie over them, and so
// does the garden window, whose panels slide back in while the effect still plays.
class TaskEffects : public GardenTest, public testing::WithParamInterface<std::tuple<int64_t, int64_t, const char*>> {};

TEST_P(TaskEffects, PlayInTheGardenUnderTheBeltsAndTheWindows) {
  // The task, the one completed before it (0 for none) and the effect it plays.
  const auto [task, before, effectName] = GetParam();
  if (before > 0) CompleteTask(before);
  EnterGarden();
  CompleteTask(task);
  const auto& tasks = ApplicationContext::UserData().userTaskList;
  const auto userTask = std::ranges::find(tasks, task, &UserTaskInfo::taskId);
  ASSERT_NE(userTask, tasks.end());

  const auto isIn = [name = std::string(effectName)](const Widget& layer) {
    return std::ranges::any_of(layer.Children(), [&name](const Widget& child) { return child.Name() == name; });
  };
  bool hasEnded = false;
  TaskFlow::TaskCompleteAnimationObservable(*userTask, Hold()).Finally([&hasEnded] { hasEnded = true; }).Subscribe();
  bool sawEffect = false;
  for (int step = 0; step < 2400 && !hasEnded; ++step) {
    if (Sees("changeElementButton")) Tap("changeElementButton");
    Advance(0.05);
    ASSERT_FALSE(isIn(UIManager::WindowParent())) << "the effect is drawn among the windows, over the belts";
    if (isIn(UIManager::FieldParent()) && !std::exchange(sawEffect, true)) {
      Shot(Format("task_belts_over_{0}", effectName));
    }
  }
  ASSERT_TRUE(hasEnded);
  EXPECT_TRUE(sawEffect);
}

// The island's last task completes its area; the first area's first task only clears itself.
INSTANTIATE_TEST_SUITE_P(, TaskEffects,
                         testing::Values(std::tuple(kLastIslandTaskId, kLastIslandTaskId - 1, "AreaCompletedFx"),
                                         std::tuple(int64_t{10010001}, int64_t{0}, "TaskClearFx")));

}  // namespace
}  // namespace velmora
