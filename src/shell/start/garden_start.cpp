/*
 * Holds the garden's server calls and feature updates, in the steps that the garden's controller
 * awaits: events first, then the choice of garden, side jobs during the build, hearts after the
 * fade, and the completion once the garden shows. Jobs that the garden can do without are wrapped
 * so that giving one up does not stop the start; the choice of garden is not, and its failure
 * leads back to the title. Results go mostly into local preferences, which later steps and starts
 * read. The completion blocks taps until its last step has ended.
 */
#include "shell/start/garden_start.h"

#include <optional>
#include <stdexcept>

#include "base/format.h"
#include "base/log.h"
#include "base/observable_ops.h"
#include "base/string_util.h"
#include "base/strings.h"
#include "features/battle/battle_flows.h"
#include "features/collaboration/lusken_flows.h"
#include "features/notices/notice_queue.h"
#include "features/oshamas/oshamas_flows.h"
#include "features/present/present_flows.h"
#include "features/questionnaire/popup_questionnaire_dialog.h"
#include "features/shop/bonus/charge_bonus_flows.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "prefs/config.h"
#include "prefs/invite.h"
#include "prefs/stackable_dialog.h"
#include "prefs/system.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/invite.h"
#include "server/api/endpoints/popup_questionnaire.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "services/core/analytics/milestones.h"
#include "services/core/links/link_cipher.h"
#include "services/core/location/gps_manager.h"
#include "services/core/notifications/push_notification_manager.h"
#include "services/core/scenes/scene_loader.h"
#include "services/util/collection_event_state.h"
#include "services/util/current_player.h"
#include "services/util/matching_state.h"
#include "shell/start/local_state.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/overlays.h"
#include "ui/framework/ui_manager.h"
#include "ui/toast/toast_manager.h"

namespace velmora::GardenStart {
namespace {

Observable<Unit> ResetExclusiveMode() {
  // Work is due only when the stored flag is set and the player has no pair. The flag is cleared
  // after the server call, so a failed call is tried again at the next start.
  if (!LocalPrefsUtil::System::ExclusiveModeOff.Get() || GardenUtil::HasPair(ApplicationContext::UserData()))
    co_return {};
  co_await VelmoraGpsManager::SetExclusiveModeObservable(false);
  LocalPrefsUtil::System::ExclusiveModeOff.Set(false);
  co_return {};
}

Observable<Unit> StoreOpenQuestionnaires() {
  std::vector<int64_t> openIds;
  for (const PopupQuestionnaireMB& row : GetMasterOf<PopupQuestionnaireMB>()) {
    // A questionnaire is open when the present lies in its period and the user meets its
    // condition.
    if (PopupQuestionnaireUtil::IsInPeriod(row, QenEnv::Now()) &&
        ConditionUtil::ValidateUserCondition(row.conditionId)) {
      openIds.push_back(row.id);
    }
  }
  // With nothing open, or with questionnaires skipped, the server is not asked and the stored list
  // stays as it is.
  if (openIds.empty() || LocalPrefsUtil::Config::SkipQuestionnaire.Get()) co_return {};

  const auto answers = (co_await APIConnection::PopupQuestionnaireGet()).userPopupQuestionnaireList;
  for (const UserPopupQuestionnaireInfo& answer : answers) {
    // A record without an answer time does not count as an answer, so its questionnaire stays
    // open. With 4 and 7 open and only 4 answered, 4 leaves both openIds and the stored list, and
    // 7 is added below.
    if (!DateTimeUtil::IsSet(answer.answerTime)) continue;
    std::erase(openIds, answer.popupQuestionnaireId);
    // An answer that reached the server as the app was closed, before it could forget the questionnaire, is not
    // asked for again: the server would refuse it, at every start.
    LocalPrefsUtil::StackableDialog::PopupQuestionnaireIdList.Remove(answer.popupQuestionnaireId);
  }
  for (const int64_t id : openIds) LocalPrefsUtil::StackableDialog::PopupQuestionnaireIdList.Add(id);
  co_return {};
}

struct Invitation {
  std::string playerId;
  int64_t eventId = 0;
};

// Gives an empty player id and event 0 for an empty or broken link, which CompleteInvitation takes
// as nothing to do. Errors in decrypting or parsing end here in the log and do not reach the
// caller.
Invitation ReadInvitation(const std::string& link) {
  if (link.empty()) return {};
  try {
    const auto query = StringUtil::ParseQueryString(VelmoraLuskenEncryptor::Decrypt(link));
    const std::vector<std::string> eventIds = query.GetValues("inviteEventId");
    // Repeated ids are joined, so 3 and 5 become "3,5", which is not a number, and the whole link
    // is refused rather than one of them picked.
    const std::string eventId = Join(",", eventIds);
    // The whole value must be the number: "12abc" is a broken link, not event 12, and so is an empty value. Only a
    // link without the id at all reads as no event.
    const std::optional<int64_t> number = eventIds.empty() ? std::optional<int64_t>(0) : ParseLong(eventId);
    if (!number) throw std::invalid_argument(Format("The invite event id is not a number: {0}.", eventId));
    return {Join(",", query.GetValues("playerId")), *number};
  } catch (const std::exception& error) {
    LogError(Format("{0} link: {1}", error.what(), link));
    return {};
  }
}

Observable<Unit> CompleteInvitation() {
  namespace Stored = LocalPrefsUtil::Invite;
  const Invitation invitation = ReadInvitation(Stored::ReceivedDeepLink.Get());
  // Both parts are needed: a link with a player but no event id reads as event 0 and stops here.
  if (invitation.playerId.empty() || invitation.eventId <= 0) co_return {};
  co_await APIConnection::InviteComplete(invitation.eventId, invitation.playerId);
  // Cleared only once the server has taken the invitation, so a failure before this keeps the link
  // for the next start. A failure in the lookup below does not send the invitation again.
  Stored::ReceivedDeepLink.Set("");
  Stored::InvitingUserId.Set((co_await APIConnection::UserGetUserIdFromPlayerId(invitation.playerId)).targetUserId);
  Stored::InviteEventId.Set(invitation.eventId);
  co_return {};
}

// The steps run in order, and a failure in one skips those after it. CompleteObservable catches it
// and opens the garden all the same.
Observable<Unit> CompleteLinks() {
  co_await CompleteInvitation();
  co_await LuskenCollaborationUtil::RegisterObservable();
  co_await LuskenCollaborationUtil::AllQuestReceiveObservable();
  co_return {};
}

void OpenToThePlayer() {
  if (!UIManager::isSkipTutorial) {
    TutorialManager::StartUpTriggered::PlayIfNeeded();
    TutorialManager::MatchingTriggered::PlayIfNeeded();
    TutorialManager::RestartTriggered::PlayIfNeeded();
  }
  MatchingUtil::UpdateMatchableReferenceDate();
  VelmoraPushNotificationManager::RemoveAndRefreshIconBadgeCount(
      LocalPrefsUtil::StackableDialog::PairWithdrawnIdList.Get());
  // The dialogs are stacked before the garden is told, further down, that it may show them.
  VelmoraStackableDialogManager::Restack();
  VelmoraStackableDialogManager::RestackLoginBonus();
  Log("VelmoraStackableDialogManager.Instance.Restack()");
  Milestones::CountLoginDay();
  GardenManager::SetReadyToShowStackDialog(true);
  GardenManager::SetReadyToShowFashionContestBalloon(true);
  ToastManager::SetReadyToShowToast(true);
  Log("GardenManager.Instance.SetReadyToShowStackDialog(true)");
}

// A job of the start whose call the player gives up on leaves what it would have stored as it was, and the garden
// opens without it: were the start to wait for it, it would never show its controls.
Observable<Unit> EvenIfGivenUp(const Observable<Unit>& job) { return job.Maybe().AsUnit(); }

}  // namespace

// The fetches run one after another, each wrapped by itself, so one given up does not keep the
// next from starting.
Observable<Unit> RefreshEventsObservable() {
  co_await EvenIfGivenUp(LuskenCollaborationUtil::InitLuskenCollaborationPrefsIfNeededObservable());
  co_await EvenIfGivenUp(CollectionEventUtil::CheckAndFetchPairEventRankingObservable());
  co_await EvenIfGivenUp(OshamasUtil::CheckAndFetchObservable());
  co_await EvenIfGivenUp(ChargeBonusUtil::RefreshReceivableChargeBonusRewardObservable());
  co_return {};
}

Observable<Unit> ChooseGardenObservable() {
  // Maybe turns an end without a value into an empty result. A garden that simply stays as it was
  // does give a value and passes here.
  if (co_await GardenLocalState::ChooseCurrentUserGardenObservable().Maybe()) co_return {};
  Log("The garden chosen was not fetched: the start begins again at the title");
  SceneLoader::ChangeScene(SceneType::Title);
  // Ending without a value stops the awaiting Activate, which would otherwise build a garden from
  // the wrong user data while the scene changes.
  co_return co_await Observable<Unit>::Empty();
}

Observable<Unit> RunSideJobsObservable() {
  // Each job is wrapped on its own, so that one given up still hands WhenAll a value and the build
  // can go on.
  return WhenAll(EvenIfGivenUp(BattleUtil::StoreChallengedNumObservable(false)), EvenIfGivenUp(ResetExclusiveMode()),
                 EvenIfGivenUp(StoreOpenQuestionnaires()))
      .AsUnit();
}

Observable<Unit> ReceiveHeartsObservable() { return EvenIfGivenUp(PresentUtil::ReceiveHeartObservable()); }

Observable<Unit> CompleteObservable() {
  // Taken before the panels come back, so they cannot be tapped until the tutorials and dialogs
  // have been set going.
  Hold blocker = UIManager::ShowTapBlocker();
  GardenManager::ShowOnPanels();
  // Both managers are set up before OpenToThePlayer, which lets the toasts show. The controller
  // disposes of them again in Deactivate.
  PropertyManager::Init();
  ToastManager::Init();
  try {
    // Maybe covers a call given up and the catch an exception. Neither may keep the garden from
    // opening.
    co_await CompleteLinks().Maybe();
  } catch (const std::exception& error) {
    LogError(error.what());
  }
  // However the last step ends, the blocker goes; what fails in it is told and thrown on.
  const auto letGo = [&blocker] {
    blocker.Release();
    Log("UIManager.Instance.TryHideTapBlocker");
  };
  try {
    OpenToThePlayer();
  } catch (const std::exception& error) {
    LogError(error.what());
    letGo();
    throw;
  }
  letGo();
  co_return {};
}

}  // namespace velmora::GardenStart
