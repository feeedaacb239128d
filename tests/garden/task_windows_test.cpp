// The task, status and decoration windows fit their texts in every language.
#include "base/lists.h"
#include "base/strings.h"
#include "features/task/status_dialog.h"
#include "features/task/task_clear_dialog.h"
#include "features/task/task_dialog.h"
#include "features/task/task_presentation.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_element_property.h"
#include "server/api/endpoints/element.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "services/util/item_icon.h"
#include "tests/garden/garden_test.h"
#include "ui/framework/overlays.h"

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

// What the status lists for a garden adds up to its points, as the server counts them: in the shared garden each task
// counts for more than in the own.
TEST_F(GardenStatus, ItsPartsAddUpToThePointsOfEitherGarden) {
  CompleteTask(10010003);
  Pair();
  CompleteTask(20010009);
  EnterGarden();
  Advance(4);  // Until the points toast of the completed tasks has gone.
  StatusDialogFactory::Create({.isShowHGP = true}).Subscribe();
  for (const std::string tab : {"[TASK_TAB_HEARTPLOT]", "[TASK_TAB_MY_GARDEN]"}) {
    SCOPED_TRACE(tab);
    Tap("status_dialog/" + tab);
    Shot(tab == "[TASK_TAB_HEARTPLOT]" ? "garden_status_shared" : "garden_status_own");
    std::vector<Sighting> values = Look("status_dialog/valueText");
    ASSERT_EQ(values.size(), 7u);
    // From the top, where the canvas counts upwards.
    std::ranges::sort(values, std::ranges::greater(), [](const Sighting& value) { return value.rect.y; });
    std::vector<int64_t> numbers;
    for (Sighting& value : values) {
      std::erase(value.text, ',');
      numbers.push_back(ParseLong(value.text).value());
    }
    int64_t parts = 0;
    for (size_t part = 1; part < numbers.size(); ++part) parts += numbers[part];
    EXPECT_EQ(parts, numbers.front());
    EXPECT_GT(numbers.back(), 0) << "no task of the garden counted";
  }
  Tap("status_dialog/okButton");
}

using TaskDecoration = GardenTest;

// The scene of a completed task offers the decorations of the element's new phase. One that the player holds already,
// as a game stopped between buying and putting it on leaves it, is put on as it is, not bought again.
TEST_F(TaskDecoration, ADecorationHeldAlreadyIsPutOnWithoutBuyingItAgain) {
  constexpr int64_t kFirstTask = 10010001, kLastTask = 10010002, kFirstDecoration = 1001011;
  CompleteTask(kFirstTask);
  EnterGarden();
  CompleteTask(kLastTask);
  ElementBuyDecorationApiRequest buy{.decorationId = kFirstDecoration, .canBuyFree = true};
  buy.userGardenId = ApplicationContext::userGardenId();
  const int64_t held = server.CallAs(ApplicationContext::userId(), buy).userDecoration.id;
  Run(APIConnection::GetUserInfo().AsUnit());
  server.ClearRequests();

  const auto& tasks = ApplicationContext::UserData().userTaskList;
  const UserTaskInfo task = *FindBy(tasks, &UserTaskInfo::taskId, kLastTask);
  const auto scene = std::make_shared<bool>(false);
  TaskFlow::TaskCompleteAnimationObservable(task, UIManager::ShowTapBlocker())
      .Finally([scene] { *scene = true; })
      .Subscribe();
  for (int look = 0; look < 200 && !Sees("element_window/changeElementButton"); ++look) Advance(0.1);
  Tap("element_window/changeElementButton");
  for (int look = 0; look < 300 && !*scene; ++look) Advance(0.1);
  ASSERT_TRUE(*scene);
  EXPECT_EQ(server.Requests("element/buyDecoration").size(), 0u);
  const auto changes = server.Requests("element/changeDecoration");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(FromJson<ElementChangeDecorationApiRequest>(changes.front().body).userDecorationId, held);
}

INSTANTIATE_TEST_SUITE_P(, TaskWindows,
                         testing::Values(InAppLanguage::Japanese, InAppLanguage::CanadianEnglish, InAppLanguage::Korean,
                                         InAppLanguage::TraditionalChinese));

}  // namespace
}  // namespace velmora
