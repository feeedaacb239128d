// The area task dialog when the server refuses a task.
#include "features/task/task_dialog.h"
#include "base/enum.h"
#include "base/format.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/garden/garden_test.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

class TaskDialog : public GardenTest {
 protected:
  TaskDialog() {
    server.Grant(ApplicationContext::userId(),
                 {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::Clover), .num = 100}});
    EnterGarden();
  }
};

// The partner was quicker: the list is shown anew, and nothing stays held for a completion that never came.
TEST_F(TaskDialog, ATaskCompletedElsewhereLeavesTheListOpenAndTheToastsFree) {
  const auto answers = Record(TaskDialogFactory::Create({.userTaskList = ApplicationContext::UserData().userTaskList}));
  server.RefuseNext("task/complete", "Already completed");
  Tap("[TASK_DO]");
  WaitFor("[TASK_COMPLETE_API_ERROR_REASON]");
  Tap("[OK]");
  Advance(1);
  EXPECT_TRUE(Sees("task_dialog"));
  EXPECT_TRUE(answers->empty());

  ToastManager::Add("Still here");
  Advance(1);
  EXPECT_TRUE(Sees("=Still here"));
}

// Without a shared garden the Heartplot tab has no area, and so no reward to show a row for.
TEST_F(TaskDialog, TheRewardRowShowsOnlyWhenTheAreaHasRewards) {
  TaskDialogFactory::Create({.userTaskList = ApplicationContext::UserData().userTaskList}).Subscribe();
  WaitFor("task_dialog");
  Advance(1);
  EXPECT_TRUE(Sees("task_dialog/[AREA_CLEAR_REWARD]"));
  Tap("[TASK_TAB_HEARTPLOT]");
  EXPECT_FALSE(Sees("task_dialog/[AREA_CLEAR_REWARD]"));
  Shot("task_dialog_heartplot_alone");
  Tap("[TASK_TAB_MY_GARDEN]");
  EXPECT_TRUE(Sees("task_dialog/[AREA_CLEAR_REWARD]"));
}

// An area with a task still open is not shown as restored whole: after all but one, the share is the true one.
TEST_F(TaskDialog, TheProgressIsTheShareOfTheAreasTasksDone) {
  const TaskMB& firstArea = GetMasterOf<TaskMB>().Require(ApplicationContext::UserData().userTaskList.front().taskId);
  auto tasks = GetMasterOf<TaskMB>().FindAll(&TaskMB::targetAreaId, firstArea.targetAreaId);
  std::ranges::sort(tasks, {}, &TaskMB::id);
  ASSERT_GT(tasks.size(), 1u);
  for (size_t done = 0; done + 1 < tasks.size(); ++done) CompleteTask(tasks[done]->id);

  const float share = static_cast<float>(tasks.size() - 1) / static_cast<float>(tasks.size());
  for (const InAppLanguage language : {InAppLanguage::CanadianEnglish, InAppLanguage::Japanese}) {
    ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(language);
    LanguageUtil::SetTempInAppLanguage(language);
    TaskDialogFactory::Create({.userTaskList = ApplicationContext::UserData().userTaskList}).Subscribe();
    WaitFor("task_dialog");
    Advance(4);
    EXPECT_TRUE(Sees("=" + Format("{0} {1:P0}", Text("[REPAIR_PROGRESS]"), share)));
    EXPECT_FALSE(Sees("~100%"));
    Shot(Format("task_dialog_one_task_open_{0}", EnumName(language)));
    Tap("task_dialog/closeButton");
    WaitUntilGone("task_dialog");
  }
}

}  // namespace
}  // namespace velmora
