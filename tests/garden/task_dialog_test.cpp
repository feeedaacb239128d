// The area task dialog when the server refuses a task.
#include "features/task/task_dialog.h"
#include "base/enum.h"
#include "base/format.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "master/tables/task.h"
#include "rules/item.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/garden/garden_test.h"
#include "ui/framework/layers.h"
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

// The partner was quicker: the list is shown anew, and the toasts held for the completion are let go once it is.
TEST_F(TaskDialog, ATaskCompletedElsewhereLeavesTheListOpenAndTheToastsFree) {
  const auto answers = Record(TaskDialogFactory::Create({.userTaskList = ApplicationContext::UserData().userTaskList}));
  server.RefuseNext("task/complete", "Already completed");
  Tap("[TASK_DO]");
  WaitFor("[TASK_COMPLETE_API_ERROR_REASON]");
  // Toasts wait while the refusal is read and the tasks are fetched again.
  ToastManager::Add("Still here");
  Advance(1);
  EXPECT_FALSE(Sees("=Still here"));
  Tap("[OK]");
  Advance(1);
  EXPECT_TRUE(Sees("task_dialog"));
  EXPECT_TRUE(answers->empty());
  EXPECT_TRUE(Sees("=Still here"));
}

// A newcomer without clovers finds the task's button greyed; it takes a tap, and nothing follows: no request and no
// word on what is short.
class TaskDialogShortOfClovers : public GardenTest {
 protected:
  TaskDialogShortOfClovers() { EnterGarden(); }
};

TEST_F(TaskDialogShortOfClovers, AGreyedTaskTakesATapAndNothingFollows) {
  ASSERT_EQ(ItemUtil::GetPossessionNum(ApplicationContext::UserData(), PropertyType::Clover), 0);
  TaskDialogFactory::Create({.userTaskList = ApplicationContext::UserData().userTaskList}).Subscribe();
  WaitFor("task_dialog");
  Advance(1);
  const Vec2 button = Look("task_scroll_item/button").at(0).rect.Center();
  Tap(Format("@{0},{1}", button.x, button.y));
  Advance(1);
  Shot("task_dialog_short_of_clovers");
  EXPECT_FALSE(Sees("=" + Text("[MISSING]", PropertyTypeExtends::Name(PropertyType::Clover))));
  EXPECT_THAT(server.Requests("task/complete"), testing::IsEmpty());
  EXPECT_TRUE(Sees("task_dialog"));
}

// Without a shared garden the Heartplot tab has no area: its texts say so, and its category mark is the one for no
// area.
TEST_F(TaskDialog, ATabWithoutAnAreaShowsTheMarkForNoArea) {
  TaskDialogFactory::Create({.userTaskList = ApplicationContext::UserData().userTaskList}).Subscribe();
  WaitFor("task_dialog");
  Advance(1);
  EXPECT_NE(Look("task_dialog/categoryImage").at(0).picture, "Icon/question");
  Tap("[TASK_TAB_HEARTPLOT]");
  EXPECT_TRUE(Sees("task_dialog/[NO_AREA_INFORMATION]"));
  EXPECT_EQ(Look("task_dialog/categoryImage").at(0).picture, "Icon/question");
}

// Without a shared garden the Heartplot tab has no area: the reward row keeps its label with no icon in it, and the
// empty list says so in a row where its first row would stand.
TEST_F(TaskDialog, ATabWithoutAnAreaKeepsTheRewardLabelAndSaysSoAtTheListsTop) {
  TaskDialogFactory::Create({.userTaskList = ApplicationContext::UserData().userTaskList}).Subscribe();
  WaitFor("task_dialog");
  Advance(1);
  const auto rewardIcons = [this] {
    const Rect row = Look("task_dialog/rewardList").at(0).rect;
    return std::ranges::count_if(Look("small_icon_item"),
                                 [&](const Sighting& icon) { return row.Contains(icon.rect.Center()); });
  };
  EXPECT_TRUE(Sees("task_dialog/[AREA_CLEAR_REWARD]"));
  EXPECT_GT(rewardIcons(), 0);
  Tap("[TASK_TAB_HEARTPLOT]");
  EXPECT_TRUE(Sees("task_dialog/[AREA_CLEAR_REWARD]"));
  EXPECT_EQ(rewardIcons(), 0);
  const Rect list = Look("task_dialog/list").at(0).rect;
  const Rect note = Look("task_dialog/[NO_TASK]").at(0).rect;
  // The canvas counts y upwards.
  EXPECT_LT(list.y + list.height - note.Center().y, 150) << "the note's centre lies below the list's top edge";
  EXPECT_GT(list.height, 400) << "a note in the middle would lie far lower";
  Shot("task_dialog_heartplot_alone");
  Tap("[TASK_TAB_MY_GARDEN]");
  EXPECT_TRUE(Sees("task_dialog/[AREA_CLEAR_REWARD]"));
  EXPECT_GT(rewardIcons(), 0);
}

// The bar counts every task of the area but its last: one short of them all, it is full, and half-way there it
// reads a half.
TEST_F(TaskDialog, TheProgressIsFullOnceAllButTheAreasLastTaskAreDone) {
  const TaskMB& firstArea = GetMasterOf<TaskMB>().Require(ApplicationContext::UserData().userTaskList.front().taskId);
  auto tasks = GetMasterOf<TaskMB>().FindAll(&TaskMB::targetAreaId, firstArea.targetAreaId);
  std::ranges::sort(tasks, {}, &TaskMB::id);
  ASSERT_GT(tasks.size(), 2u);
  const auto expectRate = [&](float rate, const std::string& shot) {
    TaskDialogFactory::Create({.userTaskList = ApplicationContext::UserData().userTaskList}).Subscribe();
    WaitFor("task_dialog");
    Advance(4);
    EXPECT_TRUE(Sees("=" + Format("{0} {1:P0}", Text("[REPAIR_PROGRESS]"), rate))) << shot;
    Shot(shot);
    Tap("task_dialog/closeButton");
    WaitUntilGone("task_dialog");
  };
  for (size_t done = 0; done + 2 < tasks.size(); ++done) CompleteTask(tasks[done]->id);
  expectRate(static_cast<float>(tasks.size() - 2) / static_cast<float>(tasks.size() - 1), "task_dialog_two_tasks_open");

  CompleteTask(tasks[tasks.size() - 2]->id);
  for (const InAppLanguage language : {InAppLanguage::CanadianEnglish, InAppLanguage::Japanese}) {
    ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(language);
    LanguageUtil::SetTempInAppLanguage(language);
    expectRate(1, Format("task_dialog_last_task_open_{0}", EnumName(language)));
  }
}

// The area's reward row shows each reward's picture and count on a plain tile: a material of high rarity or a crop of
// high quality keeps neither its rarity's colour nor its quality's chip there.
TEST_F(TaskDialog, TheAreaRewardsShowPictureAndCountOnly) {
  std::vector<AreaMB> areas = GetMasterOf<AreaMB>().GetAll();
  for (AreaMB& area : areas) {
    area.rewardItemList = {{.itemType = ItemType::Material, .itemId = 7, .num = 3},
                           {.itemType = ItemType::Crop, .itemId = 103, .num = 2}};
  }
  MasterRecord::SetMasterOf<AreaMB>(areas);
  TaskDialogFactory::Create({.userTaskList = ApplicationContext::UserData().userTaskList}).Subscribe();
  WaitFor("task_dialog");
  Advance(1);
  const std::vector<Widget> pictures = UIManager::DialogParent().Find("rewardList").FindAll("iconImage");
  ASSERT_EQ(pictures.size(), 2u);
  for (const Widget& picture : pictures) {
    const Widget tile = picture.Parent();
    EXPECT_EQ(tile.GetInt("rarity"), 0);
    EXPECT_EQ(tile.GetString("quality"), "");
  }
  EXPECT_TRUE(Sees("small_icon_item/=x3"));
  EXPECT_TRUE(Sees("small_icon_item/=x2"));
}

}  // namespace
}  // namespace velmora
