/*
 * Reconciles the device's preferences and choice of garden with the user data from the server.
 * After an account take-over the wiped preferences are fetched anew, one group after another; then
 * the tutorials are moved forward by the tasks and quests already completed, and last the garden
 * to show is chosen. The tutorial update reads and writes the same played ids as the restoration,
 * so it must run second. The helpers rest on tutorial rows sorted by id and on lists of
 * completions with their times.
 */
#include "shell/start/local_state.h"

#include <map>

#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "features/collaboration/lusken_flows.h"
#include "features/rush_event/rush_event_flows.h"
#include "master/master_record.h"
#include "master/tables/tutorial.h"
#include "prefs/badge.h"
#include "prefs/calendar_event.h"
#include "prefs/stackable_dialog.h"
#include "prefs/tutorial.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "server/api/endpoints/battle.h"
#include "server/api/endpoints/shop.h"
#include "server/api/endpoints/tutorial.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/links/invite_util.h"
#include "services/util/current_player.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::GardenLocalState {
namespace {

namespace Played = LocalPrefsUtil::Tutorial;
using ApplicationContext::UserData;
using Steps = std::vector<const TutorialMB*>;

// These are matched against a tutorial row's triggerType: 1 looks its target up among the
// completed tasks, 2 among the received quests.
constexpr int kTaskTrigger = 1;
constexpr int kQuestTrigger = 2;

// Those of the user's play type, in order.
Steps TutorialSteps(bool isLove) {
  Steps steps;
  for (const TutorialMB& step : GetMasterOf<TutorialMB>()) {
    if (step.playType == UserData().userDetail->tutorialPlayType && step.isLove == isLove) steps.push_back(&step);
  }
  return OrderBy(std::move(steps), &TutorialMB::id);
}

// Needs steps sorted by id, because each assignment replaces the one before. Steps 3, 5 and 8 of
// one category leave 8.
std::map<TutorialCategoryType, int64_t> LastStepOfEachCategory(const Steps& steps) {
  std::map<TutorialCategoryType, int64_t> lastIds;
  for (const TutorialMB* step : steps) lastIds[step->categoryNumber] = step->id;
  return lastIds;
}

Observable<Unit> UpdateHeartplotTutorialPrefsObservable() {
  const auto playedCategories = (co_await APIConnection::TutorialGet()).tutorialInfo.GetSpotList();
  for (const bool isLove : {true, false}) {
    for (const auto [category, lastId] : LastStepOfEachCategory(Filter(TutorialSteps(isLove), &TutorialMB::isSpot))) {
      const auto key = isLove ? Played::PlayedHeartplotTutorialId(category) : Played::PlayedSpotTutorialId(category);
      // The server names only whole categories, so progress is all or nothing: the last step's id
      // for a category it lists, and 0 for any other, even if the device held more.
      key.Set(Contains(playedCategories, category) ? lastId : 0);
    }
  }
  co_return {};
}

Observable<Unit> UpdateCalendarEventShopItemPurchaseHistoryPrefsObservable() {
  // The same call as in the next function, whose result is kept there under another key.
  LocalPrefsUtil::CalendarEvent::CalendarEventShopItemPurchaseHistoryList.Set(
      (co_await APIConnection::ShopGetLimitedShopItemPurchaseHistory()).shopItemPurchaseHistoryList);
  co_return {};
}

Observable<Unit> UpdateLimitedShopItemPurchaseHistoryPrefsObservable() {
  LocalPrefsUtil::Badge::LimitedShopItemPurchaseHistory.Set(
      (co_await APIConnection::ShopGetLimitedShopItemPurchaseHistory()).shopItemPurchaseHistoryList);
  co_return {};
}

Observable<Unit> UpdateLuskenCollaborationPrefsObservable() {
  const auto latest = co_await LuskenCollaborationUtil::RefreshLuskenCollaborationPrefsObservable();
  const LuskenCollaborationMB* running = LuskenCollaborationUtil::GetOpenedLuskenCollaboration();
  // A player who has registered needs no announcement.
  if (latest.ExistsLuskenCollaboration() && running) {
    LocalPrefsUtil::StackableDialog::BeforeOpenedLuskenCollaborationId.Set(running->id);
    LocalPrefsUtil::StackableDialog::OpenedLuskenCollaborationId.Set(0);
  }
  co_return {};
}

Observable<Unit> Restore() {
  co_await InviteUtil::GetInvitingUserIdObservable();
  co_await UpdateHeartplotTutorialPrefsObservable();
  co_await UpdateCalendarEventShopItemPurchaseHistoryPrefsObservable();
  co_await UpdateLimitedShopItemPurchaseHistoryPrefsObservable();
  co_await UpdateLuskenCollaborationPrefsObservable();
  BattleUtil::UpdateMaxProgressScorePrefs((co_await APIConnection::BattleGetUserBattleList()).userBattleList);
  co_await RushEventUtil::UpdateRushEventPrefsObservable();
  // Cleared last. A call above that fails or is given up leaves the flag set, and the next start
  // repeats the steps from the first.
  Played::NeedRestoration.Set(false);
  co_return {};
}

struct Completion {
  int64_t id = 0;
  DateTime time;
};

std::vector<Completion> CompletedOwnTasks() {
  std::vector<Completion> completions;
  for (const UserTaskInfo& userTask : UserData().userTaskList) {
    const TaskMB* task = GetMasterOf<TaskMB>().Get(userTask.taskId);
    // Left out are tasks no longer in the master data, love tasks and those that somebody else
    // completed.
    if (!task || task->isLove || userTask.completedUserId != ApplicationContext::userId()) continue;
    if (DateTimeUtil::IsSet(userTask.completeTime)) completions.push_back({task->id, userTask.completeTime});
  }
  return completions;
}

std::vector<Completion> ReceivedNormalQuests() {
  std::vector<Completion> completions;
  for (const UserQuestInfo& userQuest : UserData().userQuestList) {
    const QuestMB* quest = GetMasterOf<QuestMB>().Get(userQuest.questId);
    // A quest must be both completed and received to count, but it is the time of completion that
    // is kept and later compared.
    if (!quest || quest->category != QuestCategory::Normal || !DateTimeUtil::IsSet(userQuest.receiveTime)) continue;
    if (DateTimeUtil::IsSet(userQuest.completeTime)) completions.push_back({quest->id, userQuest.completeTime});
  }
  return completions;
}

// Null when the current garden may stay.
const UserGardenInfo* GardenToMoveTo() {
  const UserDataInfo& data = UserData();
  const int64_t currentId = ApplicationContext::currentUserGardenId();
  const UserGardenInfo* couple = GardenUtil::FindCoupleGarden(data);
  // A couple garden comes before any other, whether or not the current one could stay.
  if (couple && couple->id != currentId) return couple;
  // In exclusive mode the player's own garden cannot stay, even though it is found in the data. A
  // current garden that is no longer in the data has to be left too.
  const bool mustLeaveOwn =
      data.userOptionSettings->enableExclusiveMode && currentId == ApplicationContext::userGardenId();
  if (!mustLeaveOwn && GardenUtil::FindGarden(data, currentId)) return nullptr;
  // Also null when no garden is shared, so the caller must check for itself that the current one
  // still exists. The pointer leads into the user data and is to be used before the next fetch.
  return FindIf(data.userGardenList, [](const UserGardenInfo& garden) { return garden.shareUserId > 0; });
}

}  // namespace

Observable<Unit> RestorationLocalPrefsIfNeededObservable() {
  if (!Played::NeedRestoration.Get()) co_return {};
  try {
    co_await Restore().Maybe();
  } catch (const std::exception& error) {
    LogError(Format("Error RestorationLocalPrefs: {0}", error.what()));
  }
  co_return {};
}

void UpdateMyGardenTutorialPrefsByTrigger() {
  const std::map<int, std::vector<Completion>> completionsOf{{kTaskTrigger, CompletedOwnTasks()},
                                                             {kQuestTrigger, ReceivedNormalQuests()}};
  const Steps steps = TutorialSteps(false);
  const auto lastIds = LastStepOfEachCategory(steps);
  const auto restartIdOf = [&](int64_t stepId) -> int64_t {
    // Gives 0 for a step that is not in the list, such as the stored 0 of a player who has played
    // nothing, and for one without a restart step.
    const auto* step = FindBy(steps, &TutorialMB::id, stepId);
    return step ? (*step)->restartTutorialId : 0;
  };
  // The main line's progress is carried from row to row: a later row restarts from what an earlier one stored.
  for (const TutorialMB* step : steps) {
    const auto trigger = completionsOf.find(step->triggerType);
    // Skips rows with another kind of trigger and rows whose task or quest is not yet behind the
    // player.
    if (trigger == completionsOf.end() || !FindBy(trigger->second, &Completion::id, step->triggerTargetId)) continue;
    const auto played = step->isSpot ? Played::PlayedSpotTutorialId(step->categoryNumber) : Played::PlayedTutorialId;
    const int64_t restartId = restartIdOf(played.Get());
    // The target was found in this list, so the list is not empty and MaxElement has a result. The
    // latest is sought among tasks or among quests, not across both.
    const bool isLatest = MaxElement(trigger->second, &Completion::time)->id == step->triggerTargetId;
    // Say 0 is stored and an older task triggers a row whose category ends at step 5: max(0, 5)
    // stores 5. If the latest task then triggers a row and step 5 restarts at 4, 4 is stored and
    // the player goes back. Without a restart step and with a category ending at 9, it would be 9.
    // at() finds every category, as lastIds comes from the same steps.
    played.Set(isLatest && restartId > 0 ? restartId : std::max(played.Get(), lastIds.at(step->categoryNumber)));
  }
}

Observable<Unit> ChooseCurrentUserGardenObservable() {
  if (const UserGardenInfo* garden = GardenToMoveTo()) {
    ApplicationContext::SetAndSaveCurrentUserGardenId(garden->id);
  } else if (GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId())) {
    // The current garden stays, and the user data at hand already belongs to it, so nothing is
    // fetched.
    co_return {};
  } else {
    // Nothing to move to and the current garden is gone: the player's own garden is the last
    // resort, and the dialog tells of it before the fetch.
    ApplicationContext::SetAndSaveCurrentUserGardenId(ApplicationContext::userGardenId());
    co_await CommonDialogFactory::CreateInformation(Text("[LOGIN_TO_MY_GARDEN]"));
  }
  // The new id is saved by now, but the user data still belongs to the garden left. Given up, this
  // ends without a value, which sends the start back to the title.
  co_await APIConnection::GetUserInfo({.displayLoadingView = false});
  co_return {};
}

}  // namespace velmora::GardenLocalState
