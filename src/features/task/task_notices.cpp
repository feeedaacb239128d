/*
 * Tells the player, one dialog at a time, what a completed task has brought. ShowAllObservable
 * starts with the area's reward and then walks a fixed table of notices. Each notice checks by
 * itself whether it applies to the task and finishes at once if not, so the table needs no
 * conditions. Some notices also act: they reload parts of the garden, store a setting or send an
 * answer to the server. The task pointer is used across all the awaits and must stay valid until
 * the last notice is done.
 */
#include "features/task/task_notices.h"

#include "features/collaboration/lusken_state.h"
#include "features/obje/obje_open_dialog.h"
#include "features/profile/private_question_dialog.h"
#include "features/profile/private_question_opened_dialog.h"
#include "features/profile/profile_opened_dialog.h"
#include "master/constants/event.h"
#include "master/constants/garden.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "master/tables/garden.h"
#include "master/tables/matching.h"
#include "master/tables/shop.h"
#include "master/tables/task.h"
#include "prefs/config.h"
#include "prefs/stackable_dialog.h"
#include "rules/garden_progress.h"
#include "rules/item.h"
#include "rules/shop.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/private_question.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/collection_event_prefs.h"
#include "services/util/collection_event_state.h"
#include "services/util/user_gardens.h"
#include "ui/dialogs/reward_notice_dialogs.h"

namespace velmora::TaskNotices {
namespace {

// Has no name among the tabs, as the shop never shows it.
constexpr auto kHiddenShopTab = static_cast<ShopTabType>(9);

// Drops the dialog's answer, for notices that have nothing to ask. TaskConfirmSkipRewardObservable
// needs the answer and so builds its dialog itself.
Observable<Unit> Announce(const TaskMB* task, std::string_view contentKey) {
  return CommonSpriteDialogFactory::Create(FeatureRelease(task->id, contentKey)).AsUnit();
}

Observable<Unit> CommonReceiveDialogObservable(std::vector<ItemMI> items, std::string title, std::string content,
                                               bool isHideNumText) {
  // No items means no dialog, so callers can pass an empty list without a check of their own.
  if (items.empty()) co_return {};
  CommonReceiveDialogRequest request;
  request.title = title;
  request.content = content;
  request.userItemList = ItemUtil::CreateUserItemInfo(items);
  request.isHideNumText = isHideNumText;
  co_await CommonReceiveDialogFactory::Create(request);
  co_return {};
}

Observable<Unit> TaskOpenObjeDialogObservable(const TaskMB* task) {
  // An island area opens its lots in several steps and lists a task for each, while any other area
  // has a single opening task.
  const auto areas = GetMasterOf<AreaMB>().FindAll([task](const AreaMB& area) {
    if (!area.isIsland) return area.openObjeTaskId == task->id;
    return std::ranges::count(area.islandObjeOpenTaskIdSetList, task->id, &IslandObjeOpenTaskIdSetMI::openTaskId) > 0;
  });
  // Started without waiting, so the garden reloads behind the dialogs that follow.
  if (!areas.empty()) GardenManager::ReloadObjeObservable().Subscribe();
  for (const AreaMB* area : areas) {
    // Each area that matches gets its own dialog: the object's if one is placed there, otherwise
    // the one for a vacant lot. An island area gets the latter whatever its placedObjeId.
    if (!area->isIsland && area->placedObjeId >= 1) {
      co_await ObjeOpenDialogFactory::Create({.objeId = area->placedObjeId});
    } else {
      co_await Announce(task, "[NEW_VACANT_LOT_OPENED]");
    }
  }
  co_return {};
}

// At most one branch runs: a task with farm slots announces the farm even if it has mine slots as
// well.
Observable<Unit> TaskOpenSpecialDialogObservable(const TaskMB* task) {
  if (!task->farmOpenSlotList.empty()) {
    co_await Announce(task, "[NEW_FARM_OPENED]");
    GardenManager::ReloadFarmObservable().Subscribe();
  } else if (!task->mineOpenSlotList.empty()) {
    // Awaited, unlike the reloads of farm and house, so the mine is ready before it is announced.
    co_await GardenManager::ReloadMineObservable();
    co_await Announce(task, "[NEW_MINE_OPENED]");
  } else if (task->id == ConstHouse::OpenTaskId()) {
    GardenManager::ReloadHouseObservable().Subscribe();
    co_await Announce(task, "[NEW_HOUSE_OPENED]");
  }
  co_return {};
}

Observable<Unit> TaskConfirmSkipRewardObservable(const TaskMB* task) {
  if (task->id != ConstSettings::SkipRewardDialogConfirmTaskId()) co_return {};
  CommonSpriteDialogRequest request = FeatureRelease(task->id, "[SKIP_REWARD_DIALOG_CONFIRM_CONTENT]");
  request.type = CommonDialogInfo::DialogType::Confirm;
  const auto response = co_await CommonSpriteDialogFactory::Create(request);
  // Both answers are stored: Yes as true and No as false.
  LocalPrefsUtil::Config::SkipRewardDialogSetting.Set(response.IsYes());
  co_return {};
}

// True for goods that become available with exactly this task: a condition value of 40 matches
// task 40, but not 39 or 41. Sets and two of the tabs are left out, and so are goods whose
// condition has a sale time of a second or more.
bool ArrivesWith(const ShopItemMB& goods, int64_t taskId) {
  if (ShopUtil::IsSetItem(goods) || goods.tabType == kHiddenShopTab || goods.tabType == ShopTabType::PairWithdraw) {
    return false;
  }
  const auto& condition = goods.conditionToOpen;
  return condition && condition->type == ShopItemConditionToOpenType::TaskProgress && condition->value == taskId &&
         condition->timeSaleSeconds < 1;
}

// If no goods arrive, the list stays empty and CommonReceiveDialogObservable shows nothing. The
// last argument hides the counts, which the area's reward does show.
Observable<Unit> TaskArriveItemDialogObservable(const TaskMB* task) {
  std::vector<ItemMI> items;
  for (const ShopItemMB* goods :
       GetMasterOf<ShopItemMB>().FindAll([task](const ShopItemMB& row) { return ArrivesWith(row, task->id); })) {
    items.insert(items.end(), goods->itemList.begin(), goods->itemList.end());
  }
  return CommonReceiveDialogObservable(ItemUtil::PutTogetherItemMI(items), Text("[ITEM_ARRIVAL]"),
                                       Text("[ITEM_ARRIVAL_CONTENT]"), true);
}

// Asks the question right away, whereas TaskOpenPrivateQuestionDialogObservable tells that one has
// opened. The two look the task up in different columns, so a task may lead to both.
Observable<Unit> TaskPrivateQuestionDialogObservable(const TaskMB* task) {
  const auto* question = GetMasterOf<PrivateQuestionMB>().Find(&PrivateQuestionMB::taskIdToDialogPresented, task->id);
  const int64_t partner = UserGardens::CurrentPartnerId();
  if (!task->isLove || !question || partner == 0) co_return {};
  const auto response =
      co_await PrivateQuestionDialogFactory::Create({.privateQuestionId = question->id, .shareUserId = partner});
  // A dialog left without an answer turns into an empty string, which SendPrivateAnswer drops
  // without calling the server.
  co_return co_await SendPrivateAnswer(question->id, response.answer.value_or(""), partner, 0);
}

Observable<Unit> TaskOpenPrivateQuestionDialogObservable(const TaskMB* task) {
  const auto* question = GetMasterOf<PrivateQuestionMB>().Find(&PrivateQuestionMB::taskIdToOpen, task->id);
  if (!task->isLove || !question) co_return {};
  co_await PrivateQuestionOpenedDialogFactory::Create(
      {.privateQuestionId = question->id, .shareUserId = UserGardens::CurrentPartnerId()});
  co_return {};
}

Observable<Unit> TaskOpenProfileDialogObservable(const TaskMB* task) {
  const ProfileMB* profile = GetMasterOf<ProfileMB>().Find(&ProfileMB::taskIdToOpen, task->id);
  if (!task->isLove || !profile) co_return {};
  co_await ProfileOpenedDialogFactory::Create(
      {.profileId = profile->id, .shareUserId = UserGardens::CurrentPartnerId()});
  co_return {};
}

// Compares like with like: the group is all areas that share the task's isLove and its area's
// isIsland, so open island areas do not hold back the notice for the mainland.
Observable<Unit> TaskAllCompletedDialogObservable(const TaskMB* task) {
  const bool isIsland = GetMasterOf<AreaMB>().Require(task->targetAreaId).isIsland;
  const auto areas = GetMasterOf<AreaMB>().FindAll(
      [=](const AreaMB& area) { return area.isLove == task->isLove && area.isIsland == isIsland; });
  const auto isCompleted = [](const AreaMB* area) {
    const UserDataInfo& data = ApplicationContext::UserData();
    // An area the user does not have yet counts as not completed, and the check for that comes
    // before the area's tasks are looked at.
    return std::ranges::count(data.userAreaList, area->id, &UserAreaInfo::areaId) > 0 &&
           AreaUtil::IsAreaCompleted(data, area->id);
  };
  if (!std::ranges::all_of(areas, isCompleted)) co_return {};

  std::string content = Text("[TASK_ALL_COMPLETED_DIALOG_CONTENT_1]");
  // The second text is added when the group's size differs from MaxAreaNum: with a maximum of 12,
  // a group of 10 gets both texts and a group of 12 just the first. Love areas get the first
  // alone.
  if (!task->isLove && std::ssize(areas) != ConstGarden::MaxAreaNum()) {
    content += Text("[TASK_ALL_COMPLETED_DIALOG_CONTENT_2]");
  }
  co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[COMPLETE_KANA]"), content);
  co_return {};
}

Observable<Unit> TaskOpenLuskenCollaborationOpenObservable(const TaskMB* task) {
  if (task->id != ConstLuskenCollaboration::OpenTaskId()) co_return {};
  const LuskenCollaborationMB* collaboration = LuskenCollaborationUtil::GetOpenedLuskenCollaboration();
  if (!collaboration) co_return {};
  co_await Announce(task, "[LUSKEN_COLLABORATION_OPEN_CONTENT]");
  // Written after the dialog is done, so a notice that fails leaves both values as they were.
  LocalPrefsUtil::StackableDialog::BeforeOpenedLuskenCollaborationId.Set(collaboration->id);
  LocalPrefsUtil::StackableDialog::OpenedLuskenCollaborationId.Set(0);
  co_return {};
}

Observable<Unit> TaskOpenCollectionEventOpenObservable(const TaskMB* task) {
  if (task->id != ConstCollectionEvent::OpenTaskId() || !CollectionEventUtil::GetIsOpenedCollectionEvent(false)) {
    co_return {};
  }
  // A player who already has event points is not told that the event has opened.
  if (LocalPrefsUtil::CollectionEvent::EventPoint().Get() <= 0)
    co_await Announce(task, "[COLLECTION_EVENT_OPEN_CONTENT]");
  co_return {};
}

// The order here is the order on screen. A new notice needs the same signature and must finish
// without a dialog for tasks that do not concern it.
constexpr Observable<Unit> (*kNotices[])(const TaskMB*) = {TaskOpenObjeDialogObservable,
                                                           TaskOpenSpecialDialogObservable,
                                                           TaskConfirmSkipRewardObservable,
                                                           TaskArriveItemDialogObservable,
                                                           TaskPrivateQuestionDialogObservable,
                                                           TaskOpenPrivateQuestionDialogObservable,
                                                           TaskOpenProfileDialogObservable,
                                                           TaskAllCompletedDialogObservable,
                                                           TaskOpenLuskenCollaborationOpenObservable,
                                                           TaskOpenCollectionEventOpenObservable};

}  // namespace

Observable<Unit> ShowAllObservable(const TaskMB* task, std::vector<ItemMI> rewardItemList) {
  co_await CommonReceiveDialogObservable(rewardItemList, Text("[AREA_CLEAR]"), "", false);
  // Each notice is awaited before the next starts, so dialogs do not overlap. If one fails, those
  // after it are not shown; the task flow catches this and goes on with its refresh.
  for (const auto notice : kNotices) co_await notice(task);
  co_return {};
}

CommonSpriteDialogRequest FeatureRelease(int64_t taskId, std::string_view contentKey) {
  CommonSpriteDialogRequest request;
  request.title = Text("[FEATURE_RELEASE]");
  request.content = Text(contentKey);
  // The picture is found by the task's id, so a task that is announced needs an image of its own
  // under this path.
  request.centerImagePath = Format("Image/System/Task/{0}", taskId);
  return request;
}

Observable<Unit> SendPrivateAnswer(int64_t privateQuestionId, std::string answer, int64_t shareUserId,
                                   int64_t targetUserGardenId) {
  if (answer.empty()) co_return {};
  const auto result = co_await APIConnection::PrivateQuestionPut(privateQuestionId, answer, targetUserGardenId);
  // The answer has been sent by now; without a reward there is just nothing more to show.
  if (result.rewardItemList.empty()) co_return {};
  PrivateQuestionReceiveDialogRequest request{.shareUserId = shareUserId};
  request.userItemList = ItemUtil::CreateUserItemInfo(result.rewardItemList);
  co_await PrivateQuestionReceiveDialogFactory::Create(request);
  co_return {};
}

}  // namespace velmora::TaskNotices
