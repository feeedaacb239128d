/*
 * Turns the records that notices leave in the local preferences into stacked dialogs. Restack goes
 * through the gardens first and then the other kinds; the helpers here read a stored record, pass
 * over what is already stacked, push the rest and, as a rule, drop the record in the subscription
 * once the dialog is answered. Until then the record stays stored, so Restack can be run again at
 * any time, and the IsStacked checks are what keep it from pushing the same notice twice. Notices
 * that need a longer chain of steps go through StartOnce, which lets one chain per key run at a
 * time.
 */
#include "features/notices/notice_queue.h"

#include <set>

#include "base/process_state.h"
#include "features/account/warning_dialog.h"
#include "features/calendar/calendar_event_detail_dialog.h"
#include "features/coax/coax_receive_dialog.h"
#include "features/notices/notice_chains.h"
#include "features/pair/notification_with_thumbnail_dialog.h"
#include "features/pair/pair_withdrawn_reward_receive_dialog.h"
#include "features/profile/private_question_opened_dialog.h"
#include "features/profile/profile_opened_dialog.h"
#include "features/rush_event/rush_event_dialog.h"
#include "features/rush_event/rush_event_entered_dialog.h"
#include "features/rush_event/rush_event_flows.h"
#include "features/task/task_notices.h"
#include "master/constants/event.h"
#include "master/constants/system.h"
#include "prefs/icon_badge.h"
#include "prefs/invite.h"
#include "prefs/stackable_dialog.h"
#include "rules/garden_progress.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/notifications/push_notification_manager.h"
#include "services/core/scenes/scene_loader.h"
#include "services/util/user_gardens.h"
#include "ui/dialogs/reward_notice_dialogs.h"
#include "ui/dialogs/web_view_dialog.h"

namespace velmora::VelmoraStackableDialogManager {
namespace {

namespace IconBadge = LocalPrefsUtil::IconBadge;
namespace Stored = LocalPrefsUtil::StackableDialog;
namespace ThumbnailNotice = NotificationWithThumbnailDialogFactory;

// Shows what StoreClearedTask found to be opened by a task. Each answer removes just its own id,
// so entries added while a dialog waits are kept. The callbacks capture by value because they run
// long after the loop has moved on.
void StackProfileNews(int64_t partner) {
  for (const int64_t id : Stored::PrivateQuestionOpenedIdList(partner).Get()) {
    if (PrivateQuestionOpenedDialogFactory::IsStacked(partner, id)) continue;
    PrivateQuestionOpenedDialogFactory::Push({.privateQuestionId = id, .shareUserId = partner}).Subscribe([=] {
      Stored::PrivateQuestionOpenedIdList(partner).Remove(id);
    });
  }
  for (const int64_t id : Stored::ProfileOpenedIdList(partner).Get()) {
    if (ProfileOpenedDialogFactory::IsStacked(partner, id)) continue;
    ProfileOpenedDialogFactory::Push({.profileId = id, .shareUserId = partner}).Subscribe([=] {
      Stored::ProfileOpenedIdList(partner).Remove(id);
    });
  }
}

// The order of these calls is the order in which one garden's notices of equal priority appear.
// Records are kept by partner; only the private questions need the garden's id as well.
void StackGardenNotices(int64_t partner, int64_t userGardenId) {
  StackTaskClearDialog(partner);
  StackPrivateQuestionDialogs(partner, userGardenId);
  StackProfileNews(partner);
  StackQuestClearDialog(partner);
  StackCoupleRewardReceivedDialog(partner);
  // One dialog stands for all the waiting presents of a partner, however many ids are stored. The
  // list is not trimmed here, so it is the IsStacked check that stops a second dialog.
  if (!Stored::CoaxPresentReceivedUserCoaxIdList(partner).Get().empty() &&
      !CoaxReceiveDialogFactory::IsStacked(partner)) {
    CoaxReceiveDialogFactory::Push({.shareUserId = partner}).Subscribe();
  }
}

// What sets one kind of present notice apart from another, so that StackPresentDialogs can serve
// all three.
struct PresentNotice {
  LocalPrefsUtil::IdListKey partners;
  ThumbnailNotice::DialogType type;
  Observable<NotificationWithThumbnailDialogResponse> (*push)(NotificationWithThumbnailDialogRequest);
  const char* contentKey;
  // Null for a kind that raises no icon count.
  const IconBadge::UnseenKey* unseen = nullptr;
};

constexpr PresentNotice kPresentReceived{Stored::PresentReceivedIdList, ThumbnailNotice::DialogType::Present,
                                         ThumbnailNotice::PushPresent, "[PRESENT_GET_CONTENT]",
                                         &IconBadge::PresentCount};
constexpr PresentNotice kRankingPresentReceived{
    Stored::RankingPresentReceivedIdList, ThumbnailNotice::DialogType::RankingPresentReceived,
    ThumbnailNotice::PushRankingReceived, "[RANKING_PRESENT_RECEIVED_CONTENT]", &IconBadge::RankingPresentCount};
// Has no count to lower, as the completed event adds only to its list and never to a badge.
constexpr PresentNotice kRankingPresentCompleted{
    Stored::RankingPresentCompletedIdList, ThumbnailNotice::DialogType::RankingPresentCompleted,
    ThumbnailNotice::PushRankingCompleted, "[RANKING_PRESENT_COMPLETED_CONTENT]"};

// The subscription's capture copies the whole notice, not the reference, so the callback does not
// depend on the argument still being there.
void StackPresentDialogs(const PresentNotice& notice) {
  for (const int64_t partner : notice.partners.Get()) {
    if (ThumbnailNotice::IsStacked(notice.type, partner)) continue;
    // Only the text key is bound now; the partner's name is passed in when the text is built.
    const auto content = [key = notice.contentKey](const std::string& name) { return Text(key, name); };
    notice.push({.shareUserId = partner, .title = Text("[NOTICE]"), .getContentTextFunc = content}).Subscribe([=] {
      notice.partners.Remove(partner);
      if (!notice.unseen) return;
      // The partner has to leave the count before the total is taken, or the app's badge would
      // still include the present just seen.
      notice.unseen->Remove(partner);
      VelmoraPushNotificationManager::SetBadge(IconBadge::Total());
    });
  }
}

void StackPairWithdrawRewardReceivedDialogs() {
  for (const int64_t partner : Stored::PairWithdrawnRewardUserIdList.Get()) {
    if (PairWithdrawnRewardReceiveDialogFactory::IsStacked(partner)) continue;
    // These are keys, not values: the request below reads them now, and the callback uses the same
    // keys to clear what is stored once the reward has been answered.
    const auto items = Stored::PairWithdrawnRewardItemList(partner);
    const auto time = Stored::PairWithdrawnRewardNotificationCreateDateTime(partner);
    PairWithdrawnRewardReceiveDialogFactory::Push(
        {.shareUserId = partner, .rewardItemList = items.Get(), .pairWithdrawnDateTime = time.Get()})
        .Subscribe([=] {
          // The id goes first, since it is what leads the loop above to the items; the list never
          // names a partner whose items are already cleared.
          Stored::PairWithdrawnRewardUserIdList.Remove(partner);
          items.Clear();
          time.Clear();
        });
  }
}

void StackNewsOpenedDialogs() {
  for (const std::string& url : Stored::NewsOpenedUrlList.Get()) {
    if (WebViewDialogFactory::IsStacked(url)) continue;
    // The task does not depend on the address, so once it is found uncleared the remaining news
    // can be left as well. The addresses stay stored and are stacked by a later Restack, after the
    // task is cleared.
    if (!TaskUtil::IsClearedTask(ApplicationContext::UserData(), ConstNews::OpenTaskId())) return;
    WebViewDialogFactory::Push({.title = Text("[NOTICE]"), .url = url}).Subscribe([url] {
      Stored::NewsOpenedUrlList.Remove(url);
    });
  }
}

// A single dialog covers everything stored so far, so the check takes no key.
void StackOfferWallRewardDialog() {
  const std::vector<ItemMI> items = Stored::OfferWallRewardItemList.Get();
  if (items.empty() || OfferWallRewardDialogFactory::IsStacked()) return;
  OfferWallRewardDialogRequest request;
  request.title = Text("[OFFER_WALL_REWARD]");
  request.content = Text("[OFFER_WALL_REWARD_CONTENT]");
  request.userItemList = ItemUtil::CreateUserItemInfo(items);
  // Rewards that arrived while the dialog waited stay for the next one; those shown are the first of the list.
  OfferWallRewardDialogFactory::Push(request).Subscribe([shown = items.size()] {
    std::vector<ItemMI> stored = Stored::OfferWallRewardItemList.Get();
    // With 3 items shown and 2 more arriving meanwhile, the first 3 of 5 are erased and 2 remain.
    // Taking the smaller number keeps the range valid if the list has become shorter than what was
    // shown.
    stored.erase(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(std::min(shown, stored.size())));
    Stored::OfferWallRewardItemList.Set(stored);
  });
}

void StackUserNameChangedDialogs() {
  for (const int64_t partner : Stored::UserNameChangedUserIdList.Get()) {
    if (ThumbnailNotice::IsStacked(ThumbnailNotice::DialogType::UserNameChanged, partner)) continue;
    // The old name is read now and held by the callback, while the new one is supplied later: a
    // change from Ann to Anna passes both, in that order.
    const auto content = [before = Stored::UserNameChangedBeforeName(partner).Get()](const std::string& name) {
      return Text("[USER_NAME_CHANGED_CONTENT]", before, name);
    };
    ThumbnailNotice::PushUserNameChanged({.shareUserId = partner,
                                          .title = Text("[CHANGE_USER_NAME]"),
                                          .getContentTextFunc = content,
                                          .isUseShareUserCache = false})
        .Subscribe([partner] {
          Stored::UserNameChangedUserIdList.Remove(partner);
          Stored::UserNameChangedBeforeName(partner).Set("");
        });
  }
}

// The flag is cleared before the scene changes. Left set, it would bring the same dialog back at
// the next Restack and ask for another restart.
void StackRestartDialog() {
  if (!Stored::NeedRestart.Get() || CommonStackableDialogFactory::IsStackedRestart()) return;
  CommonStackableDialogFactory::PushRestart(
      {.title = Text("[NOTICE]"), .content = Text("[RETURN_TO_TITLE_FOR_UPDATING_DATA]")})
      .Subscribe([] {
        Stored::NeedRestart.Set(false);
        SceneLoader::ChangeScene(SceneType::Title);
      });
}

// Invited users and the inviter need not share a garden with the user, so the pass over the
// gardens can miss their quests. One who does share a garden is handled twice in the same Restack.
void StackInviteQuestDialogs() {
  for (const UserInviteInfo& invitation : ApplicationContext::UserData().userInviteList) {
    if (invitation.isUsed) StackQuestClearDialog(invitation.invitedUserId);
  }
  if (const int64_t inviter = LocalPrefsUtil::Invite::InvitingUserId.Get(); inviter > 0) StackQuestClearDialog(inviter);
}

void StackWarningDialogs() {
  for (const int64_t value : Stored::SuspiciousActivityTypeList.Get()) {
    const auto type = static_cast<SuspiciousActivityType>(value);
    if (WarningDialogFactory::IsStacked(type)) continue;
    // The callback keeps the stored number rather than the enum, as the list holds numbers.
    WarningDialogFactory::Push({.type = type}).Subscribe([value] { Stored::SuspiciousActivityTypeList.Remove(value); });
  }
}

void StackCalendarEventDetailDialogs() {
  const auto& events = ApplicationContext::UserData().userCalendarEventList;
  for (const int64_t id : Stored::UserCalendarEventIdList.Get()) {
    const auto event = std::ranges::find(events, id, &UserCalendarEventInfo::id);
    // An event that is not in the user data is passed over but its id stays stored, so the dialog
    // can still appear once the data contains it.
    if (event == events.end() || CalendarEventDetailDialogFactory::IsStacked(id)) continue;
    CalendarEventDetailDialogFactory::Push(*event).Subscribe([id] { Stored::UserCalendarEventIdList.Remove(id); });
  }
}

void StackLuskenCollaborationOpenedDialog() {
  if (Stored::OpenedLuskenCollaborationId.Get() <= 0) return;
  if (CommonSpriteStackableDialogFactory::IsStackedLuskenCollaborationOpened()) return;
  CommonSpriteStackableDialogFactory::PushLuskenCollaborationOpened(
      TaskNotices::FeatureRelease(ConstLuskenCollaboration::OpenTaskId(), "[LUSKEN_COLLABORATION_OPEN_CONTENT]"))
      .Subscribe([] {
        // The id must be copied before it is reset, or 0 would be copied. An opened id of 3 ends
        // as 3 in the first key and 0 in the second, and 0 means that nothing is waiting.
        Stored::BeforeOpenedLuskenCollaborationId.Set(Stored::OpenedLuskenCollaborationId.Get());
        Stored::OpenedLuskenCollaborationId.Set(0);
      });
}

// The result and the entry are independent, so one pass may stack both. Each is marked as done by
// setting its own record to 0.
void StackRushEventDialogs() {
  const int64_t endedGroupId = RushEventUtil::GetNeedStackResultDialogGroupId();
  if (endedGroupId > 0 && !RushEventDialogFactory::IsStacked()) {
    RushEventDialogFactory::PushResult(endedGroupId).Subscribe([] { Stored::RushEventResult.Set(0); });
  }
  if (Stored::RushEventEntry.Get() > 0 && !RushEventEnteredDialogFactory::IsStacked()) {
    RushEventEnteredDialogFactory::Push({}).Subscribe([] { Stored::RushEventEntry.Set(0); });
  }
}

}  // namespace

void StartOnce(std::string key, Observable<Unit> chain) {
  // Never destroyed, as a chain may end while the app quits.
  static auto& running = *new Resettable<std::set<std::string>>;
  // A key already present means its chain is still running, and the chain passed in is dropped
  // without being subscribed to. The key is inserted before the subscription because a chain may
  // end at once; inserted afterwards, it would never be erased and would block later chains.
  if (!running->insert(key).second) return;
  // Finally also runs when the chain fails, so an error does not keep the key taken.
  chain.Finally([key] { running->erase(key); }).Subscribe();
}

// Notices of equal priority are shown in this order.
void Restack() {
  // Works on a copy, so the loop stays valid even if the user data is replaced while notices are
  // being stacked.
  const std::vector<UserGardenInfo> gardens = ApplicationContext::UserData().userGardenList;
  // Before the user data has come, every partner would seem to be gone.
  if (gardens.empty()) return;
  for (const UserGardenInfo& garden : gardens) StackGardenNotices(garden.shareUserId, garden.id);
  StackPairOfferDialog();
  StackPairingDialogs();
  StackPairWithdrawnDialogs();
  StackCoupleDialogs();
  StackBuddyDialogs();
  StackShadowbanDialogs();
  // The three kinds of present are separate calls so that the parting rewards can take their place
  // between them.
  StackPresentDialogs(kPresentReceived);
  StackPairWithdrawRewardReceivedDialogs();
  StackPresentDialogs(kRankingPresentReceived);
  StackPresentDialogs(kRankingPresentCompleted);
  StackAgeVerificationResultDialog();
  StackNewsOpenedDialogs();
  StackOfferWallRewardDialog();
  StackUserNameChangedDialogs();
  StackRestartDialog();
  StackPopupQuestionnaireDialogs();
  StackInviteCompletedDialogs();
  StackInviteQuestDialogs();
  StackWarningDialogs();
  StackCalendarEventDetailDialogs();
  StackLuskenCollaborationSuccessDialog();
  StackLuskenCollaborationRewardDialog();
  StackLuskenCollaborationOpenedDialog();
  StackRushEventDialogs();
  StackCollectionEventRankingRewardDialog();
  StackOshamasRankingRewardDialog();
}

}  // namespace velmora::VelmoraStackableDialogManager
