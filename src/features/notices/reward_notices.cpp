// The notices of bonuses, rewards, questions and the account.

#include "base/log.h"
#include "base/strings.h"
#include "features/account/age_verification_util.h"
#include "features/age_verification/age_verification_result_dialog.h"
#include "features/collaboration/lusken_flows.h"
#include "features/collection_event/collection_event_result_dialog.h"
#include "features/fashion_contest/oshamas_prefs.h"
#include "features/fashion_contest/oshamas_state.h"
#include "features/invite/invite_completed_dialog.h"
#include "features/notices/notice_chains.h"
#include "features/notices/notice_queue.h"
#include "features/oshamas/oshamas_result_dialog.h"
#include "features/present/present_flows.h"
#include "features/profile/private_question_dialog.h"
#include "features/quest/quest_clear_dialog.h"
#include "features/questionnaire/popup_questionnaire_dialog.h"
#include "features/task/task_clear_dialog.h"
#include "features/task/task_notices.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "master/tables/contest.h"
#include "prefs/lusken.h"
#include "prefs/stackable_dialog.h"
#include "rules/item.h"
#include "server/api/endpoints/collection_event.h"
#include "server/api/endpoints/lusken_collaboration.h"
#include "server/api/endpoints/oshamas.h"
#include "server/api/endpoints/popup_questionnaire.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/collection_event_prefs.h"
#include "services/util/collection_event_state.h"
#include "services/util/user_gardens.h"
#include "ui/dialogs/login_bonus_dialog.h"
#include "ui/dialogs/reward_notice_dialogs.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/framework/ui_manager.h"

namespace velmora::VelmoraStackableDialogManager {
namespace {

namespace Stored = LocalPrefsUtil::StackableDialog;

void StackDailyLoginBonusDialog(const DailyLoginBonusInfo& bonus) {
  // Without a master row the dialog type is unknown, so the bonus is left in the store untouched.
  const DailyLoginBonusMB* row = GetMasterOf<DailyLoginBonusMB>().Get(bonus.dailyLoginBonusId);
  if (!row) return;
  // Holds its own copy of the bonus, because it runs when the dialog is answered, after this
  // function has returned.
  const auto forget = [bonus] { Stored::RemoveDailyLoginBonus(bonus); };
  if (row->dialogType == LoginBonusDialogType::MatchingCard) {
    // The filter keeps the record if the invitation was queued already. Of two bonuses with
    // matching cards the first is forgotten once answered, while the second gets false and waits
    // for a later restack.
    StackTransitionToMatchingDialogObservable().Where([](bool isDone) { return isDone; }).Subscribe(forget);
  } else if (row->dialogType == LoginBonusDialogType::Normal && !LoginBonusDialogFactory::IsStacked(bonus)) {
    LoginBonusDialogFactory::Push({.dailyLoginBonus = bonus}).Subscribe(forget);
  }
}

// A tutorial about a partner's progress needs that partner's garden on the screen, so the shared
// garden has to be the current one.
bool MayPlayTutorialOf(int64_t partner) {
  const auto garden = UserGardens::SharedWith(partner);
  return garden && !UIManager::isSkipTutorial && garden->id == ApplicationContext::currentUserGardenId();
}

Observable<Unit> AnnounceClearedTasks(int64_t partner) {
  const auto shown = co_await TaskClearDialogFactory::Push({.shareUserId = partner});
  // Removes the ids that the dialog returns, not the list as it stood at the start, so a task it
  // did not show stays stored for the next notice.
  Stored::ClearedTaskIdList(partner).RemoveEach(shown.taskIdList);
  if (MayPlayTutorialOf(partner)) {
    TutorialManager::TaskTriggered::PlayIfNeededByShareUserClearedTask(shown.taskIdList);
  }
  co_return {};
}

Observable<Unit> AnnounceClearedQuests(int64_t partner) {
  const auto shown = co_await QuestClearDialogFactory::Push({.shareUserId = partner});
  Stored::ClearedQuestIdList(partner).RemoveEach(shown.questIdList);
  if (MayPlayTutorialOf(partner)) {
    TutorialManager::QuestTriggered::PlayIfNeededByShareUserClearedQuest(shown.questIdList);
  }
  // Hearts are received whichever garden is on the screen; the condition above concerns the
  // tutorial alone.
  co_return co_await PresentUtil::ReceiveHeartObservable();
}

Observable<Unit> AskPrivateQuestion(int64_t questionId, int64_t partner, int64_t userGardenId) {
  const auto response =
      co_await PrivateQuestionDialogFactory::Push({.privateQuestionId = questionId, .shareUserId = partner});
  // The answer is sent before the record goes, so a failed request leaves the question to be asked
  // again. A dialog closed without an answer sends an empty text.
  co_await TaskNotices::SendPrivateAnswer(questionId, response.answer.value_or(""), partner, userGardenId);
  Stored::PrivateQuestionIdList(partner).Remove(questionId);
  co_return {};
}

Observable<Unit> AskQuestionnaire(int64_t id) {
  const auto response = co_await PopupQuestionnaireDialogFactory::Push({.popupQuestionnaireId = id});
  // An empty list means that nothing was chosen. No request is made and no reward shown then, and
  // the questionnaire goes straight to the removal at the end.
  if (!response.toggleValueList.empty()) {
    const auto result = co_await APIConnection::PopupQuestionnairePut(id, response.toggleValueList);
    // Answered, it is asked no more, also by a restack while its reward shows: the server takes one answer.
    Stored::PopupQuestionnaireIdList.Remove(id);
    CommonReceiveDialogRequest request;
    request.title = Text("[REWARD]");
    request.content = Text("[REWARD_RECEIVED_CONTENT]");
    request.userItemList = ItemUtil::CreateUserItemInfo(result.rewardItemList);
    co_await CommonReceiveDialogFactory::Create(request);
  }
  // For a questionnaire closed without an answer this is the one removal. After an answer the id
  // is already gone.
  Stored::PopupQuestionnaireIdList.Remove(id);
  co_return {};
}

Observable<Unit> AnnounceInvitedUser(int64_t id) {
  co_await InviteCompletedDialogFactory::Push({.invitedUserId = id});
  // The user data is fetched before the record is removed, so if the fetch fails the notice comes
  // back.
  co_await APIConnection::GetUserInfo({.displayLoadingView = false});
  Stored::InviteCompletedUserIdList.Remove(id);
  co_return {};
}

Observable<Unit> AnnounceAgeVerification(CertImageStatusType status, int ngReason) {
  co_await AgeVerificationResultDialogFactory::Push({.certImageStatus = status, .ngReason = ngReason});
  // The stored notice can be newer than the user data. If both already have the same status, the
  // request is saved.
  if (ApplicationContext::UserData().userDetail.value().certImageStatusType != status) {
    co_await APIConnection::GetUserInfo({.displayLoadingView = false});
  }
  Stored::AgeVerificationResult.Clear();
  co_return {};
}

Observable<Unit> AnnounceCollaboration() {
  // Runs before the flag is read, since the flag may be set by this very registration when a link
  // was waiting.
  co_await LuskenCollaborationUtil::RegisterObservable();
  // A link that was dropped as invalid has registered nothing.
  if (!Stored::LuskenCollaborationSuccess.Get()) co_return {};
  co_await CommonStackableDialogFactory::PushLuskenCollaborationSuccess(
      {.title = Text("[CONFIRM]"), .content = Text("[LUSKEN_COLLABORATION_SUCCEED]")});
  // Cleared after the dialog has been answered, so a success that was registered but not yet seen
  // is announced at the next start.
  Stored::LuskenCollaborationSuccess.Set(false);
  co_return {};
}

Observable<Unit> ReceiveCollaborationRewards(std::vector<int64_t> questIds) {
  // The callback is for a failed receipt: it drops the ids as well, so these quests are not tried
  // again from the stored list. It keeps its own copy of them, as does the coroutine.
  const auto received = co_await APIConnection::LuskenCollaborationQuestReceive(questIds, [questIds] {
    Stored::ClearedUserLuskenCollaborationQuestIdList.RemoveEach(questIds);
    Log("クイルハーバーコラボ報酬受け取り失敗");
  });
  LuskenCollaborationRewardDialogRequest request;
  request.content = Text("[LUSKEN_COLLABORATION_REWARD_RECEIVED]");
  request.userItemList = ItemUtil::CreateUserItemInfo(ItemUtil::PutTogetherItemMI(received.rewardItemList));
  co_await LuskenCollaborationRewardDialogFactory::Push(request);
  Stored::ClearedUserLuskenCollaborationQuestIdList.RemoveEach(questIds);
  co_return {};
}

Observable<Unit> ReceiveCollectionEventReward(int64_t eventId) {
  // Asks first whether there is a reward for the ranking. If there is none, no ranking is fetched
  // and no dialog is shown.
  const auto receivable = co_await APIConnection::CollectionEventGetReceivableReward(eventId);
  if (receivable.rankingRewardList.empty()) co_return {};
  CollectionEventResultDialogRequest request;
  request.collectionEventId = eventId;
  request.collectionEventRanking = (co_await APIConnection::CollectionEventGetRanking(eventId)).userRanking;
  // The receipt comes before the dialog because the dialog lists the items that the server returns
  // here.
  const auto received = co_await APIConnection::CollectionEventReceiveRankingReward(eventId);
  request.userItemList = ItemUtil::CreateUserItemInfo(received.rewardItemList);
  co_await CollectionEventResultDialogFactory::Push(request);
  LocalPrefsUtil::CollectionEvent::IsReceivableRankingReward().Set(false);
  LocalPrefsUtil::CollectionEvent::IsReceivedRankingReward().Set(true);
  co_return {};
}

// Goes the same way as ReceiveCollectionEventReward, but without asking beforehand what can be
// received: the stored flag checked by the caller is enough to start it.
Observable<Unit> ReceiveOshamasReward(int64_t eventId) {
  OshamasResultDialogRequest request;
  request.oshamasId = eventId;
  request.oshamasRanking = (co_await APIConnection::OshamasGetRanking(eventId)).userRanking;
  const auto received = co_await APIConnection::OshamasReceiveRankingReward(eventId);
  request.userItemList = ItemUtil::CreateUserItemInfo(received.rewardItemList);
  co_await OshamasResultDialogFactory::Push(request);
  // Both flags change together after the dialog. The first keeps StackOshamasRankingRewardDialog
  // from starting this again, the second records that the reward has been received.
  LocalPrefsUtil::Oshamas::IsReceivableRankingReward().Set(false);
  LocalPrefsUtil::Oshamas::IsReceivedRankingReward().Set(true);
  co_return {};
}

}  // namespace

// Queues from the stored records, so it can be called again at any time: bonuses whose dialog is
// already stacked are passed over. Daily ones go through their dialog type, while special ones
// have a single kind of dialog.
void RestackLoginBonus() {
  for (const DailyLoginBonusInfo& bonus : Stored::DailyLoginBonus.Get()) StackDailyLoginBonusDialog(bonus);
  for (const SpecialLoginBonusInfo& bonus : Stored::SpecialLoginBonus.Get()) {
    if (LoginBonusDialogFactory::IsStacked(bonus)) continue;
    LoginBonusDialogFactory::Push({.specialLoginBonus = bonus}).Subscribe([bonus] {
      Stored::RemoveSpecialLoginBonus(bonus);
    });
  }
}

void StackTaskClearDialog(int64_t shareUserId) {
  // One dialog covers all cleared tasks of a partner, so the key has the partner but no task id.
  if (Stored::ClearedTaskIdList(shareUserId).Get().empty()) return;
  StartOnce(NoticeKey("taskClear", shareUserId), AnnounceClearedTasks(shareUserId));
}

void StackQuestClearDialog(int64_t shareUserId) {
  if (Stored::ClearedQuestIdList(shareUserId).Get().empty()) return;
  StartOnce(NoticeKey("questClear", shareUserId), AnnounceClearedQuests(shareUserId));
}

void StackPrivateQuestionDialogs(int64_t shareUserId, int64_t userGardenId) {
  for (const int64_t id : Stored::PrivateQuestionIdList(shareUserId).Get()) {
    // The key has both ids, so each question gets a notice of its own and the same question may
    // come up for two partners.
    StartOnce(NoticeKey("privateQuestion", shareUserId, id), AskPrivateQuestion(id, shareUserId, userGardenId));
  }
}

void StackPopupQuestionnaireDialogs() {
  for (const int64_t id : Stored::PopupQuestionnaireIdList.Get()) {
    // One notice for each questionnaire. Its id stays in the stored list until AskQuestionnaire
    // has an answer or the dialog is closed.
    StartOnce(NoticeKey("questionnaire", id), AskQuestionnaire(id));
  }
}

void StackInviteCompletedDialogs() {
  for (const int64_t id : Stored::InviteCompletedUserIdList.Get()) {
    StartOnce(NoticeKey("inviteCompleted", id), AnnounceInvitedUser(id));
  }
}

void StackAgeVerificationResultDialog() {
  using enum CertImageStatusType;
  if (!AgeVerificationUtil::IsNeeded()) return;
  // The result is stored as a whole notification: its value is the status and its message the
  // reason for a refusal, as a number in text.
  const UserNotificationInfo result = Stored::AgeVerificationResult.Get();
  const auto status = static_cast<CertImageStatusType>(result.notificationValue);
  // Lets through the four statuses that end a check. Any other value, such as that of a check
  // still under way, shows nothing and leaves the record as it is.
  if (status != DoneOK && status != DoneNG && status != DoneError && status != UnknownError) return;
  // A message "3" gives reason 3, and one that is missing or is no number gives 0.
  StartOnce("ageVerification", AnnounceAgeVerification(status, ParseInt(result.message.value_or("")).value_or(0)));
}

void StackLuskenCollaborationSuccessDialog() {
  // Either is enough to start: a success not yet announced, or a link received but not yet
  // registered. AnnounceCollaboration deals with both.
  if (!Stored::LuskenCollaborationSuccess.Get() && LocalPrefsUtil::Lusken::ReceivedDeepLink.Get().empty()) return;
  StartOnce("collaborationSuccess", AnnounceCollaboration());
}

void StackLuskenCollaborationRewardDialog() {
  // The ids are taken once and go with the flow, so a quest cleared while it runs is not removed
  // along with them and waits for the next call.
  const std::vector<int64_t> questIds = Stored::ClearedUserLuskenCollaborationQuestIdList.Get();
  if (!questIds.empty()) StartOnce("collaborationReward", ReceiveCollaborationRewards(questIds));
}

void StackCollectionEventRankingRewardDialog() {
  if (!LocalPrefsUtil::CollectionEvent::IsReceivableRankingReward().Get()) return;
  const CollectionEventMB* event = CollectionEventUtil::GetOpenedCollectionEvent(false);
  // Without an open event the flag stays set, so a later call can still start the receipt.
  if (event) StartOnce("collectionEventReward", ReceiveCollectionEventReward(event->id));
}

void StackOshamasRankingRewardDialog() {
  if (!LocalPrefsUtil::Oshamas::IsReceivableRankingReward().Get()) return;
  // As with the collection event, no open event means that nothing starts and the flag is kept.
  const OshamasMB* event = OshamasUtil::GetOpenedOshamas();
  if (event) StartOnce("oshamasReward", ReceiveOshamasReward(event->id));
}

}  // namespace velmora::VelmoraStackableDialogManager
