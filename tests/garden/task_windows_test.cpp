// The task, status and decoration windows fit their texts in every language.
#include "base/lists.h"
#include "base/strings.h"
#include "features/task/status_dialog.h"
#include "features/task/task_clear_dialog.h"
#include "features/task/task_dialog.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "rules/garden_progress.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_element_property.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "services/util/item_icon.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

constexpr int64_t kElementId = 100101, kUnownedDecorationId = 1001012;

class TaskWindows : public GardenTest, public testing::WithParamInterface<InAppLanguage> {
 protected:
  TaskWindows() {
    for (const TaskMB& task : GetMasterOf<TaskMB>()) {
      if (Contains(task.targetElementIdList, kElementId)) CompleteTask(task.id);
    }
    UseLanguage();
    EnterGarden();
  }

  // Again after each fetch of the user data, which brings the server's setting.
  static void UseLanguage() {
    ApplicationContext::UserData().userOptionSettings->inAppLanguage = static_cast<uint8_t>(GetParam());
    LanguageUtil::SetTempInAppLanguage(GetParam());
  }

  void ShotAndCheck(const std::string& name) {
    Advance(1);
    Shot(Format("{0}_{1}", name, EnumName(GetParam())));
    EXPECT_EQ(ClippedTexts(), std::vector<std::string>{}) << name;
  }
};

TEST_P(TaskWindows, FitTheirTexts) {
  const auto element = *FindIf(GardenAnimalManager::gardenElementPropertyList(),
                               [](const auto& each) { return each->userElement.elementId == kElementId; });
  LookAt({element->object().Position().x, element->object().Position().z}, 40);
  Tap(At(element->object().WorldCollider()->center));
  Tap("iconButton", "&" + ItemUtil::GetIconImagePath(IconItemType::Decoration, kUnownedDecorationId));
  EXPECT_TRUE(Sees("costPanel"));
  ShotAndCheck("element_window");
  Tap("element_window/screenButton");
  Advance(4);  // Until the points toast of the completed tasks has gone.

  TaskDialogFactory::Create({.userTaskList = ApplicationContext::UserData().userTaskList}).Subscribe();
  ShotAndCheck("task_dialog");
  Tap("task_dialog/closeButton");

  StatusDialogFactory::Create({}).Subscribe();
  ShotAndCheck("status_dialog");
  Tap("status_dialog/okButton");

  const int64_t partner = Pair().id();
  UseLanguage();
  const std::vector<int64_t> cleared = {10010001, 10010002, 10010003, 10010004, 10010005, 20010001, 20010005};
  for (const size_t count : {1, 2, 7}) {
    const std::vector<int64_t> shown(cleared.begin(), cleared.begin() + count);
    TaskClearDialogFactory::Create({.shareUserId = partner, .taskIdList = shown}).Subscribe();
    ShotAndCheck(Format("task_clear_dialog_{0}", count));
    Tap("task_clear_dialog/okButton");
  }
}

using GardenStatus = GardenTest;

// What the status lists for the own garden adds up to its points, as the server counts them. Each tab's task bonus is
// its garden's completed tasks times the one multiplier, also in the shared garden, whose points the server counts
// with a larger one: there the parts fall short of the points by the difference.
TEST_F(GardenStatus, ItsPartsAddUpToThePointsOfTheOwnGardenAndTasksCountAlikeInBoth) {
  CompleteTask(10010003);
  Pair();
  CompleteTask(20010009);
  EnterGarden();
  Advance(4);  // Until the points toast of the completed tasks has gone.
  const auto completedIn = [](int64_t gardenId) {
    return std::ranges::count_if(ApplicationContext::UserData().userTaskList, [&](const UserTaskInfo& task) {
      return task.userGardenId == gardenId && TaskUtil::IsCompleted(task);
    });
  };
  const int64_t ownGarden = ApplicationContext::userGardenId();
  const int64_t sharedGarden = ApplicationContext::currentUserGardenId();
  ASSERT_NE(ownGarden, sharedGarden) << "the pair's garden is not the one shown";
  StatusDialogFactory::Create({.isShowHGP = true}).Subscribe();
  for (const std::string tab : {"[TASK_TAB_HEARTPLOT]", "[TASK_TAB_MY_GARDEN]"}) {
    SCOPED_TRACE(tab);
    const bool isShared = tab == "[TASK_TAB_HEARTPLOT]";
    Tap("status_dialog/" + tab);
    Shot(isShared ? "garden_status_shared" : "garden_status_own");
    std::vector<Sighting> values = Look("status_dialog/valueText");
    ASSERT_EQ(values.size(), 7u);
    // From the top, where the canvas counts upwards.
    std::ranges::sort(values, std::ranges::greater(), [](const Sighting& value) { return value.rect.y; });
    std::vector<int64_t> numbers;
    for (Sighting& value : values) {
      std::erase(value.text, ',');
      numbers.push_back(ParseLong(value.text).value());
    }
    const int64_t tasks = completedIn(isShared ? sharedGarden : ownGarden);
    ASSERT_GT(tasks, 0) << "no task of the garden completed";
    EXPECT_EQ(numbers.back(), tasks * 15);
    int64_t parts = 0;
    for (size_t part = 1; part < numbers.size(); ++part) parts += numbers[part];
    EXPECT_EQ(parts + (isShared ? tasks * 15 : 0), numbers.front());
  }
  Tap("status_dialog/okButton");
}

INSTANTIATE_TEST_SUITE_P(, TaskWindows,
                         testing::Values(InAppLanguage::Japanese, InAppLanguage::CanadianEnglish, InAppLanguage::Korean,
                                         InAppLanguage::TraditionalChinese));

}  // namespace
}  // namespace velmora
