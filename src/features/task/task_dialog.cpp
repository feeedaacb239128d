/*
 * Shows the garden's tasks by tab, lets the player complete one at its price, and answers with
 * that task's id and rewards. Init copies the request's list, and badges, area, progress and list
 * cells are worked out from that copy and the chosen tab. A tap on a cell runs Complete, which
 * asks the server and closes the dialog, handing the holds on toasts and taps to the caller. If
 * the server refuses the task as already completed, Reload replaces the copy and draws the panel
 * again.
 */
#include "features/task/task_dialog.h"

#include "features/task/task_animation.h"
#include "features/task/task_scroll_item.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "master/tables/obje.h"
#include "master/tables/task.h"
#include "prefs/config.h"
#include "rules/garden_progress.h"
#include "rules/item.h"
#include "rules/item_kinds.h"
#include "scene/camera_controller.h"
#include "scene/hidden_panels.h"
#include "server/api/endpoints/quest.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/user_gardens.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/overlays.h"
#include "ui/lists/recycling_list.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

constexpr int kHeartplotTab = 1;
// The category mark of a tab without an area.
constexpr auto kNoAreaCategoryPicture = "Icon/question";

// 0 for the shared garden's tab while the own garden is being shown.
int64_t GardenOfTab(int64_t tab) {
  const int64_t own = ApplicationContext::userGardenId();
  if (tab != kHeartplotTab) return own;
  // With own garden 7 and garden 12 on show, tab 0 gives 7 and tab 1 gives 12. With garden 7 on
  // show, tab 1 gives 0, and TasksOfTab then drops the tasks of both gardens.
  return ApplicationContext::currentUserGardenId() == own ? 0 : ApplicationContext::currentUserGardenId();
}

const TaskMB& MasterOf(const UserTaskInfo& userTask) { return GetMasterOf<TaskMB>().Require(userTask.taskId); }

// A task whose area has no master row counts as not being on an island.
bool IsOnIsland(const UserTaskInfo& userTask) {
  const AreaMB* area = GetMasterOf<AreaMB>().Get(MasterOf(userTask).targetAreaId);
  return area && area->isIsland;
}

// Empty when the task's garden cannot be found. CanPay then answers false, and the comparison with
// Moon in Currencies is false as well.
std::optional<PropertyType> CurrencyOf(const UserTaskInfo& userTask) {
  const auto garden = UserGardens::WithId(userTask.userGardenId);
  if (!garden) return {};
  return PropertyTypeExtends::GetRequiredPropertyTypeToTaskClear(garden->gardenId, IsOnIsland(userTask));
}

// Owning exactly the price is enough: with numToClear at 30, a player with 30 can pay and one with
// 29 cannot.
bool CanPay(const UserTaskInfo& userTask) {
  const auto currency = CurrencyOf(userTask);
  return currency &&
         ItemUtil::GetPossessionNum(ApplicationContext::UserData(), *currency) >= MasterOf(userTask).numToClear;
}

// Compares ids, so the order of the table's rows does not matter. Null if there is no such area,
// for which ShowArea has a text of its own.
const AreaMB* LastArea(bool isLove) {
  const AreaMB* last = nullptr;
  for (const AreaMB* area : GetMasterOf<AreaMB>().FindAll(&AreaMB::isLove, isLove)) {
    if (!area->isIsland && (!last || area->id > last->id)) last = area;
  }
  return last;
}

// The total comes from the master table, so the area's tasks that are missing from `gardenTasks`
// still weigh in the rate.
float RepairRate(const AreaMB& area, const std::vector<UserTaskInfo>& gardenTasks) {
  const auto tasks = GetMasterOf<TaskMB>().FindAll(&TaskMB::targetAreaId, area.id);
  const auto done = std::ranges::count_if(
      tasks, [&](const TaskMB* task) { return TaskUtil::IsCompletedAnywhere(gardenTasks, task->id); });
  // The bar is full once all but one of the area's tasks are done.
  const auto maximum = std::ssize(tasks) - 1;
  // With 5 tasks the maximum is 4: 3 done give 0.75, 4 give 1, and the 1.25 of all 5 is cut to 1.
  // The check keeps an area with a single task, or none, from dividing by zero or less.
  return maximum > 0 ? std::min(1.0f, static_cast<float>(done) / static_cast<float>(maximum)) : 0;
}

std::string CategoryPicture(const AreaMB& area) {
  const ObjeMB* obje = GetMasterOf<ObjeMB>().Get(area.placedObjeId);
  // An area without a placed object is treated as Space, which falls to the default picture like
  // every category not listed here.
  switch (obje ? obje->category : ObjeCategoryType::Space) {
    case ObjeCategoryType::Farm: return "Icon/farm";
    case ObjeCategoryType::Mine: return "Icon/diamond";
    case ObjeCategoryType::Special: return "Icon/star";
    case ObjeCategoryType::Light: return "Icon/sun";
    default: return "Icon/garden";
  }
}

Observable<Unit> OfferToSkipAnimations() {
  const auto response =
      co_await CommonDialogFactory::CreateConfirm(Text("[CHANGE_ANIMATION_SKIP_SETTING_CONFIRM_MESSAGE]"));
  // Set after either answer, so a No counts as confirmed too; the setting itself changes on a Yes
  // alone.
  LocalPrefsUtil::Config::ConfirmedSkipAnimation.Set(true);
  if (response.IsYes()) {
    LocalPrefsUtil::Config::SkipAnimation.Set(static_cast<int>(SkipAnimationStatus::PlayFirstTimeOnly));
  }
  co_return {};
}

// The task list and the tab are the state to keep right. Nothing redraws by itself, so a change to
// either must be followed by RefreshTaskPanel.
class TaskDialogUIScript : public GenericDialogBase<TaskDialogRequest, TaskDialogResponse> {
 public:
  static constexpr auto kTemplate = "task_dialog";

  void Init() override {
    _userTaskList = param().userTaskList;
    CloseOnTap(_closeButton);
    CloseOnTap(_screenButton);
    // Starts on the shared garden's tab when the camera is there, unless the tab has no garden and
    // would be empty.
    if (GardenOfTab(kHeartplotTab) != 0 && CameraController::IsMainCameraInLoveArea()) _tabs[kHeartplotTab].SetOn(true);
    OnTab(_tabs, [this](int tab) {
      // `_tab` starts at -1, so the first tab reported counts as a change and fills the panel. A
      // report of the same tab again redraws nothing.
      if (std::exchange(_tab, tab) != tab) RefreshTaskPanel();
    });
  }

 private:
  // Keeps the completed tasks and the order of the list: ShowArea counts the former and uses the
  // latter to find the next task.
  std::vector<UserTaskInfo> TasksOfTab(int tab) const {
    std::vector<UserTaskInfo> tasks = _userTaskList;
    std::erase_if(tasks, [garden = GardenOfTab(tab)](const UserTaskInfo& task) { return task.userGardenId != garden; });
    return tasks;
  }

  std::vector<UserTaskInfo> OpenTasksOfTab(int tab) const {
    std::vector<UserTaskInfo> tasks = TasksOfTab(tab);
    std::erase_if(tasks, TaskUtil::IsCompleted);
    // Highest id first: 11, 14, 12 become 14, 12, 11.
    std::ranges::sort(tasks, std::greater(), &UserTaskInfo::id);
    return tasks;
  }

  // Outside the heart tab the whole list decides, completed tasks included, so completing the last
  // task that costs Moon does not take Moon off the bar.
  PropertyGroupType Currencies() const {
    if (_tab == kHeartplotTab) return PropertyGroupType::Heart;
    const auto costsMoon = [](const UserTaskInfo& task) { return CurrencyOf(task) == PropertyType::Moon; };
    return std::ranges::any_of(_userTaskList, costsMoon) ? PropertyGroupType::CloverMoon : PropertyGroupType::Clover;
  }

  void RefreshTaskPanel() {
    // Each tab gets its badge anew, not just the visible one, since what can be paid depends on
    // what the player owns now.
    for (int tab = 0; tab < std::ssize(_tabs); ++tab) {
      _tabs[tab].Find("badge").SetActive(std::ranges::any_of(OpenTasksOfTab(tab), CanPay));
    }
    PropertyManager::SetPropertyGroup(Currencies());
    ShowArea();
    const std::vector<UserTaskInfo> open = OpenTasksOfTab(_tab);
    // After the sort the front is the highest id. The other cells get an empty tag, so that a
    // recycled cell does not keep the tag of an earlier row.
    const int64_t first = open.empty() ? 0 : open.front().id;
    _list.Show(open, [this, first](TaskScrollItem& cell, const UserTaskInfo& userTask) {
      cell.SetTask(MasterOf(userTask));
      // The tutorial points at the task at the top.
      cell.button().SetTag(userTask.id == first ? "taskDialogFirstCompleteButton" : "");
      cell.SetNumToClear(MasterOf(userTask).numToClear);
      cell.SetProperty(userTask.userGardenId, IsOnIsland(userTask));
      // The task is captured by value, as the tap comes long after `open` is gone.
      cell.SetOnClickAction([this, userTask] { return Complete(userTask); });
      cell.SetReceivable(CanPay(userTask));
    });
    _list->FocusIndex(0);
  }

  void ShowArea() {
    const std::vector<UserTaskInfo> tasks = TasksOfTab(_tab);
    const auto next = std::ranges::find_if(
        tasks, [](const UserTaskInfo& task) { return !TaskUtil::IsCompleted(task) && !IsOnIsland(task); });
    // Also true for a tab with garden 0, whose list is empty. The garden check below keeps such a
    // tab from being shown as completed.
    const bool isFinished = next == tasks.end();
    const AreaMB* area = nullptr;
    if (!isFinished) {
      area = GetMasterOf<AreaMB>().Get(MasterOf(*next).targetAreaId);
    } else if (GardenOfTab(_tab) != 0) {
      area = LastArea(_tab == kHeartplotTab);
    }

    if (area) {
      _areaNameText.SetText(area->name());
      _areaDescriptionText.SetText(isFinished ? Text("[ALL_TASK_COMPLETED]") : area->description());
    } else {
      _areaNameText.SetText(Text("[NO_AREA_INFORMATION]"));
      _areaDescriptionText.SetText(Text("[NO_AREA_INFORMATION_CONTENT]"));
    }
    _areaImage.SetPicture(area ? Format("Image/Area/AreaImage/{0}", area->id) : "");
    _categoryImage.SetPicture(area ? CategoryPicture(*area) : kNoAreaCategoryPicture);
    ShowRewards(area ? area->rewardItemList : std::vector<ItemMI>());

    const float rate = area ? RepairRate(*area, tasks) : 0;
    _progressBar.Set("value", rate);
    _progressBar.SetText(Format("{0} {1:P0}", Text("[REPAIR_PROGRESS]"), rate));
    // Counts island tasks too, although they are passed over in the choice of the area above.
    _completedCountText.SetText(ToString(std::ranges::count_if(tasks, TaskUtil::IsCompleted)));
  }

  // The row and its label stay; an area without a reward shows no icon in it. A reward shows its picture and count on a
  // plain tile, without the marks of its rarity or quality.
  void ShowRewards(const std::vector<ItemMI>& rewards) {
    _rewardList.Show(rewards, [](SmallIconItem& cell, const ItemMI& reward) {
      if (ItemKinds::Of(reward.itemType).picture == ItemPicture::None) return cell.SetEmpty();
      cell.SetIcon(reward, true);
      cell.SetNum(reward.num);
    });
  }

  Observable<Unit> Complete(UserTaskInfo userTask) {
    // Taken before the request, so that no toast gets in while the answer is on its way. It is
    // shared because it ends in one of two places: in Reload after a refusal, or with the caller
    // after a success.
    const auto toasts = std::make_shared<Hold>(ToastManager::HoldToasts());
    // Refused as already completed, the toasts wait until the tasks have been fetched again.
    const auto result = co_await APIConnection::TaskComplete(
        userTask.id, [this, self = shared_from_this(), toasts] { Reload(toasts).Subscribe(); });
    if (TaskUtil::IsShowSkipAnimationConfirmDialog(userTask.taskId)) co_await OfferToSkipAnimations();
    // The tap blocker is taken here and not earlier, because the question about skipping
    // animations still needs the player's taps.
    CloseAndAnswer({.userTaskId = userTask.id,
                    .rewardItemList = result.rewardItemList,
                    .toasts = toasts,
                    .tapBlocker = std::make_shared<Hold>(UIManager::ShowTapBlocker())});
    co_return {};
  }

  // The partner was quicker.
  Observable<Unit> Reload(std::shared_ptr<Hold> toasts) {
    co_await APIConnection::GetUserInfo({.displayLoadingView = false});
    toasts->Release();
    // The dialog may have been closed during the fetch; the callback's `self` keeps the object
    // alive, but there is nothing left to draw on. The toasts are released before this check, so
    // they come through in both cases.
    if (!widget()) co_return {};
    _userTaskList = ApplicationContext::UserData().userTaskList;
    RefreshTaskPanel();
    co_return {};
  }

  Button _closeButton{this, "closeButton"};
  Button _screenButton{this, "screenButton"};
  std::vector<Toggle> _tabs = All<Toggle>(this, "tab");
  Image _areaImage{this, "areaImage"};
  Image _categoryImage{this, "categoryImage"};
  Label _areaNameText{this, "areaNameText"};
  Label _areaDescriptionText{this, "areaDescriptionText"};
  Label _completedCountText{this, "completedCountText"};
  Label _progressBar{this, "progressBar"};
  RecyclingList<SmallIconItem> _rewardList{this, "rewardList"};
  RecyclingList<TaskScrollItem> _list{this, "list"};

  std::vector<UserTaskInfo> _userTaskList;
  int _tab = -1;
};

}  // namespace

Observable<TaskDialogResponse> TaskDialogFactory::Create(TaskDialogRequest request) {
  const auto dialog = ShowDialog<TaskDialogUIScript>(
      std::move(request), {.displayingOnDialog = false, .animationType = DialogAnimationType::Left});
  // Id 0 means that the dialog was closed without a completion, and the panels come back with it.
  // After a completion TaskCompleteAnimationObservable brings them back.
  return WithGardenPanelsHidden(dialog, [](const TaskDialogResponse& response) { return response.userTaskId == 0; });
}

}  // namespace velmora
