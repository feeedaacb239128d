// The notices of what a completed task has opened, one after another.

#include "features/task/task_notices.h"
#include "master/constants/const_manager.h"
#include "master/master_record.h"
#include "master/tables/system.h"
#include "master/tables/task.h"
#include "prefs/config.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

// Runs a task's notices on their own, with no garden entered: the fixture puts a minimal user
// straight into the application context, and each test then taps through the dialogs while polling
// the list that Show returns. That list stays empty until the notices have finished, so it serves
// as the end signal of both loops.
constexpr int64_t kFieldAndMineTask = 10030007;
constexpr int64_t kFirstFieldTask = 10010002;

class TaskNoticesShown : public InterfaceTest {
 protected:
  TaskNoticesShown() {
    UserDataInfo data;
    data.user = {.id = 7};
    data.userGardenList = {{.id = 1, .gardenId = 1}};
    ApplicationContext::SetUserGardenId(1);
    ApplicationContext::SetUserData(data);
  }

  // Starts the notices of a task, and gives whether they have all been answered.
  std::shared_ptr<std::vector<Unit>> Show(int64_t taskId) {
    return Record(TaskNotices::ShowAllObservable(&GetMasterOf<TaskMB>().Require(taskId), {}));
  }
};

TEST_F(TaskNoticesShown, AFieldAndAMineOpenedTogetherAreAnnouncedAsAField) {
  const auto answered = Show(kFieldAndMineTask);
  WaitFor("[NEW_FARM_OPENED]");
  Shot("task_notice_field");
  Tap("[OK]");
  // More notices may follow the field's, so up to five rounds of one second answer them; the bound
  // keeps a sequence that never ends from hanging the test.
  for (int notice = 0; notice < 5 && answered->empty(); ++notice) {
    Advance(1);
    EXPECT_FALSE(Sees("[NEW_MINE_OPENED]"));
    if (Sees("[OK]")) Tap("[OK]");
  }
  EXPECT_EQ(answered->size(), 1u);
}

TEST_F(TaskNoticesShown, TheQuestionAboutRewardsStoresItsAnswer) {
  MasterRecord::SetMasterOf<ConstMB>(
      {{.id = 1, .name = "SettingsSkipRewardDialogConfirmTaskId", .value = std::to_string(kFirstFieldTask)}});
  // Constants read earlier may be cached, so the replaced table counts only after this.
  ConstManager::ClearCache();
  // Yes comes first, so the second pass must overwrite a stored true with false.
  for (const bool isYes : {true, false}) {
    const auto answered = Show(kFirstFieldTask);
    Tap("[OK]");  // The new field.
    WaitFor("[SKIP_REWARD_DIALOG_CONFIRM_CONTENT]");
    Shot("task_notice_skip_rewards");
    Tap(isYes ? "[YES]" : "[NO]");
    for (int notice = 0; notice < 5 && answered->empty(); ++notice) {
      Advance(1);
      if (Sees("[OK]")) Tap("[OK]");
    }
    EXPECT_EQ(LocalPrefsUtil::Config::SkipRewardDialogSetting.Get(), isYes);
  }
}

}  // namespace
}  // namespace velmora
