/*
 * Opens the quest dialog and turns each reward wish it reports into a claim on the server. The
 * dialog may report many times; for each wish Receive waits for the server, runs the dialog's
 * animation callback, refreshes the quest list and, if it is not to be skipped, shows the reward
 * dialog. The final answer has userQuestId 0 and is filtered out.
 */
#include "features/quest/quest_flow.h"

#include "features/quest/quest_dialog.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/master_record.h"
#include "master/tables/tutorial.h"
#include "prefs/config.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/quest.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "ui/dialogs/common_receive_dialog.h"

namespace velmora::QuestFlow {
namespace {

constexpr int kQuestTrigger = 2;

void Refresh(const QuestDialogResponse& wish) {
  TutorialManager::QuestTriggered::PlayIfNeeded(wish.userQuestId);
  GardenManager::UpdateLockStateUIByTutorialId();
  // Hands over the user data as it stands, so the receipt must already be reflected in it.
  if (wish.refreshUserQuestListAction) wish.refreshUserQuestListAction(ApplicationContext::UserData().userQuestList);
}

// A tutorial counts on the dialog being there.
bool SkipsRewardDialog(int64_t userQuestId) {
  if (!LocalPrefsUtil::Config::SkipRewardDialogSetting.Get() || TutorialManager::isPlayingTutorial()) return false;
  const UserDataInfo& data = ApplicationContext::UserData();
  const auto userQuest = std::ranges::find(data.userQuestList, userQuestId, &UserQuestInfo::id);
  // A quest that has left the list gives no quest id to match against a tutorial, so the dialog is
  // skipped.
  if (userQuest == data.userQuestList.end()) return true;
  return !GetMasterOf<TutorialMB>().Find([&](const TutorialMB& step) {
    return step.playType == data.userDetail.value().tutorialPlayType && step.triggerType == kQuestTrigger &&
           step.triggerTargetId == userQuest->questId;
  });
}

Observable<Unit> Receive(QuestDialogResponse wish) {
  // A claim refused as made already catches up from fresh user data, as a granted one does.
  const auto onAlreadyReceived = [wish] {
    APIConnection::GetUserInfo({.displayLoadingView = false}).Subscribe([wish] { Refresh(wish); });
  };
  const auto result = co_await APIConnection::QuestReceive(wish.userQuestId, onAlreadyReceived);
  // Has to run before Refresh: a refreshed row may show another quest, and the dialog would then
  // drop the animation.
  if (wish.receivedAction) wish.receivedAction();
  Refresh(wish);
  // Asked after Refresh, so a tutorial that is playing by then keeps the reward dialog.
  if (!SkipsRewardDialog(wish.userQuestId)) co_await CommonReceiveDialogFactory::Create(result.rewardItemList);
  co_return {};
}

}  // namespace

Observable<Unit> OnClickQuestButtonObservable() {
  return QuestDialogFactory::Create({.userQuestList = ApplicationContext::UserData().userQuestList})
      .Where([](const QuestDialogResponse& wish) { return wish.userQuestId >= 1; })
      .SelectMany(Receive);
}

}  // namespace velmora::QuestFlow
