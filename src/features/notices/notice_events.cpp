// What each notice event leaves in the local preferences, for the notice queue and the badges to find.

#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "features/chat/chat_flows.h"
#include "features/notices/notification_manager.h"
#include "master/constants/user.h"
#include "master/enums/item_extends.h"
#include "master/enums/progress_extends.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "master/tables/matching.h"
#include "master/tables/task.h"
#include "prefs/animal.h"
#include "prefs/badge.h"
#include "prefs/coax.h"
#include "prefs/fashion_contest.h"
#include "prefs/icon_badge.h"
#include "prefs/invite.h"
#include "prefs/matching.h"
#include "prefs/stackable_dialog.h"
#include "rules/garden_progress.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/animal.h"
#include "server/context/application_context.h"
#include "services/core/analytics/milestones.h"
#include "services/core/links/invite_util.h"
#include "services/core/other_users.h"
#include "services/core/resource_manager.h"
#include "services/util/user_gardens.h"
#include "ui/framework/ui_manager.h"

namespace velmora::NotificationManager {
namespace {

using namespace LocalPrefsUtil;
namespace Stored = StackableDialog;
using Event = NotificationNoticeEventType;

void RefreshBadges() {
  Badge::HgpRankingRank.Set(0);
  GardenManager::ActivateBadge(true);
}

// Files the task under the partner's user id, because the queue looks records up by partner, not
// by garden. If the task or the garden is unknown, nothing at all is stored and no milestone is
// reported.
void StoreClearedTask(const UserTaskInfo& userTask) {
  const TaskMB* task = GetMasterOf<TaskMB>().Get(userTask.taskId);
  const auto garden = UserGardens::WithId(userTask.userGardenId);
  if (!task || !garden) return;

  const int64_t partner = garden->shareUserId;
  Stored::ClearedTaskIdList(partner).Add(task->id);
  const auto& questions = GetMasterOf<PrivateQuestionMB>();
  // A question can be tied to a task in two ways: the task presents its dialog, or the task opens
  // it. Each has its own list, so one task may fill both, with different questions.
  if (const auto* asked = questions.Find(&PrivateQuestionMB::taskIdToDialogPresented, task->id)) {
    Stored::PrivateQuestionIdList(partner).Add(asked->id);
  }
  if (const auto* opened = questions.Find(&PrivateQuestionMB::taskIdToOpen, task->id)) {
    Stored::PrivateQuestionOpenedIdList(partner).Add(opened->id);
  }
  if (const auto* profile = GetMasterOf<ProfileMB>().Find(&ProfileMB::taskIdToOpen, task->id)) {
    Stored::ProfileOpenedIdList(partner).Add(profile->id);
  }

  // Completion is judged on the user data held at this moment, so the milestone is reported only
  // if that data already counts the area as complete.
  const AreaMB* area = GetMasterOf<AreaMB>().Get(task->targetAreaId);
  if (!area || !AreaUtil::IsAreaCompleted(ApplicationContext::UserData(), area->id)) return;
  Log(Format("Area Completed: {0}", area->id));
  Milestones::CompleteArea(area->id);
}

// Who else works on the quest: the other side of its invitation, or the partner of its garden.
std::optional<int64_t> OtherUserOf(const QuestMB& quest, int64_t userGardenId) {
  // Outside invitations the garden alone decides, and a garden that is no longer held gives no
  // user.
  if (!QuestCategoryExtends::IsInvite(quest.category)) {
    const auto garden = UserGardens::WithId(userGardenId);
    return garden ? std::optional(garden->shareUserId) : std::nullopt;
  }
  // The user may be on either side of an invitation. One they sent, found by the first quest of
  // the series, gives the invited user; only without such a match is the stored inviter used.
  // StackInviteQuestDialogs looks under these same two kinds of id.
  const auto& invitations = ApplicationContext::UserData().userInviteList;
  const auto sent =
      std::ranges::find(invitations, InviteUtil::GetInitialQuestId(quest), &UserInviteInfo::initialQuestId);
  if (sent != invitations.end()) return sent->invitedUserId;
  const int64_t inviter = Invite::InvitingUserId.Get();
  return inviter > 0 ? std::optional(inviter) : std::nullopt;
}

// The list is kept per user, so a quest with no other user to file it under is dropped.
void StoreClearedQuest(const UserQuestInfo& userQuest) {
  const QuestMB* quest = GetMasterOf<QuestMB>().Get(userQuest.questId);
  if (!quest) return;
  if (const auto other = OtherUserOf(*quest, userQuest.userGardenId)) Stored::ClearedQuestIdList(*other).Add(quest->id);
}

// The partner's id goes into the list given, but the time is kept per partner in one place for
// withdrawals and shadowbans alike. A later parting from the same partner overwrites the earlier
// time.
void StoreParting(const IdListKey& partners, const UserNotificationInfo& notification) {
  partners.Add(notification.notificationValue);
  Stored::PairWithdrawnNotificationCreateDateTime(notification.notificationValue).Set(notification.createAt);
  RefreshBadges();
}

// The partner's id in PairWithdrawnRewardUserIdList is what makes the queue look for the items, so
// the items are written first. They are set, not appended: a second reward from the same partner
// replaces one still waiting.
void StorePartingReward(const UserNotificationInfo& notification) {
  const int64_t partner = notification.notificationValue;
  Stored::PairWithdrawnRewardItemList(partner).Set(FromJson<std::vector<ItemMI>>(notification.message.value_or("")));
  Stored::PairWithdrawnRewardUserIdList.Add(partner);
  Stored::PairWithdrawnRewardNotificationCreateDateTime(partner).Set(notification.createAt);
}

// Keyed by the user named in the property itself, not by the notification's value. Only the latest
// level is kept for each user.
void StoreCoupleReward(const UserPropertyInfo& emblem) {
  const int level = PropertyTypeExtends::EmblemLevel(static_cast<PropertyType>(emblem.propertyId));
  Stored::CoupleRewardReceivedEmblemLevel(emblem.userId).Set(level);
}

// Starts an exemption only when none is running, and never prolongs one. With a length of 60
// minutes, a notice at 12:00 sets the end to 13:00; another at 12:30 leaves it there, and one at
// 13:10 sets 14:10.
void ExemptFromWithdrawPenalty(int64_t partner) {
  const DateKey end = Matching::ShadowbanWithdrawConfirmIgnorePenaltyExpireDate(partner);
  const DateTime now = QenEnv::Now();
  if (end.Get() < now) end.Set(now.AddMinutes(ConstShadowban::ShadowBanMinuteToIgnoreWithdrawPenalty()));
}

// Opens its dialog at once instead of leaving a record for the queue. The cached partner is
// dropped first, so that the next read through the cache does not return the data from before the
// restriction.
void RestrictChat(int64_t partner) {
  Matching::ChatRestrictionAppliedUserIdList.Add(partner);
  ApplicationContext::ClearUserDataInfoFromCache(partner);
  ChatFlows::ShowWithdrawDialog(partner, WithdrawType::ChatRestriction);
}

// The garden is touched only after the request has answered, and the new list is set before the
// update that works from it.
Observable<Unit> UpdateAnimalPrediction() {
  const auto response = co_await APIConnection::AnimalGetPrediction();
  GardenAnimalManager::SetPredictionList(response.addedAnimalAppearanceHistoryList);
  GardenAnimalManager::Update();
  co_return {};
}

}  // namespace

// Sorts one notification into the record its type needs. The value is mostly a user id, but for
// some types it is a calendar event's id or a kind of warning; the message may be JSON, a name or
// part of an address, and a missing one is read as empty. There is no default case, so a new type
// does nothing until it gets a case of its own.
void ExecuteNotificateEvent(const UserNotificationInfo& userNotification) {
  const int64_t value = userNotification.notificationValue;
  const std::string message = userNotification.message.value_or("");
  switch (userNotification.notificationNoticeEventType) {
    case Event::TaskCompleted: return StoreClearedTask(FromJson<UserTaskInfo>(message));
    case Event::QuestReceived: return StoreClearedQuest(FromJson<UserQuestInfo>(message));

    // This count is raised without a partner's id, unlike the other counts raised here.
    case Event::PairOffered: Stored::PairOfferedIdList.Add(value); return IconBadge::PairOfferCount.Add();
    case Event::PairAccepted:
      Stored::PairAcceptedIdList.Add(value);
      IconBadge::PairAcceptCount.Add(value);
      return Milestones::EstablishMatching();
    case Event::CoupleOffered: Stored::CoupleOfferedIdList.Add(value); return IconBadge::CoupleOfferCount.Add(value);
    case Event::CoupleAccepted:
      Stored::CoupleAcceptedIdList.Add(value);
      IconBadge::CoupleAcceptCount.Add(value);
      return Milestones::EstablishCouple();
    case Event::CoupleDenied: return Stored::CoupleDeniedIdList.Add(value);
    case Event::CoupleRewardReceived: return StoreCoupleReward(FromJson<UserPropertyInfo>(message));
    case Event::BuddyOffered: return Stored::BuddyOfferedIdList.Add(value);
    case Event::BuddyAccepted: Stored::BuddyAcceptedIdList.Add(value); return RefreshBadges();
    case Event::BuddyDenied: return Stored::BuddyDeniedIdList.Add(value);
    case Event::NameChanged:
      // Whatever shows the partner next reads the new name, while the notice of it may still wait its turn.
      ApplicationContext::ClearUserDataInfoFromCache(value);
      ChatFlows::TakeNewName(value);
      Stored::UserNameChangedUserIdList.Add(value);
      // Here the message is the old name. The queue puts it beside the new one, which is supplied
      // when the dialog's text is built.
      return Stored::UserNameChangedBeforeName(value).Set(message);

    // Both kinds of withdrawal share one list, and the message is stored before the partner's id
    // is listed.
    case Event::PairWithdrawn:
    case Event::CoupleWithdrawn:
      Stored::PairWithdrawnMessage(value).Set(message);
      return StoreParting(Stored::PairWithdrawnIdList, userNotification);
    case Event::PairWithdrawRewardReceived: return StorePartingReward(userNotification);
    case Event::ShadowBannedFromChatRestriction:
      return StoreParting(Stored::ShadowbanFromChatRestrictionIdList, userNotification);
    case Event::ShadowBannedFromAIJudge:
    case Event::ShadowBannedFromAdmin: return StoreParting(Stored::ShadowbanIdList, userNotification);
    // These two are a pair: the first may start an exemption, the second deletes it whatever time
    // is left.
    case Event::MatchedWithShadowbannedUser: return ExemptFromWithdrawPenalty(value);
    case Event::ShadowBanCanceled: return Matching::ShadowbanWithdrawConfirmIgnorePenaltyExpireDate(value).Delete();
    case Event::MatchedWithChatRestrictionAppliedUser: return RestrictChat(value);
    // Undoes both halves of RestrictChat. Without clearing the cache, the partner's data from the
    // time of the restriction could still be read.
    case Event::ChatRestrictionCanceled:
      Matching::ChatRestrictionAppliedUserIdList.Remove(value);
      ApplicationContext::ClearUserDataInfoFromCache(value);
      return;

    case Event::PresentReceived:
      Stored::PresentReceivedIdList.Add(value);
      IconBadge::PresentCount.Add(value);
      // The present came with this answer: its chest stands in the garden before the notice says where to look.
      GardenManager::ReloadTreasureBoxObservable().Subscribe();
      return;
    case Event::GPRankingPresentReceived:
    case Event::BattleRankingPresentReceived:
      Stored::RankingPresentReceivedIdList.Add(value);
      return IconBadge::RankingPresentCount.Add(value);
    case Event::GPRankingPresentCompleted:
    case Event::BattleRankingPresentCompleted: return Stored::RankingPresentCompletedIdList.Add(value);
    // Rewards from several notices gather in one list, with the new ones at the end.
    // StackOfferWallRewardDialog relies on that order when it removes what it has shown.
    case Event::OfferWallRewardReceived:
      return Stored::OfferWallRewardItemList.Append(FromJson<std::vector<ItemMI>>(message));
    case Event::CoaxPresentAvatar:
      Stored::CoaxPresentReceivedUserCoaxIdList(value).Add(FromJson<UserCoaxInfo>(message).id);
      return Badge::CoaxReceiveButtonBadge(value).Set(true);
    case Event::CoaxPresentAvatarCompleted:
      for (const ItemMI& item : FromJson<std::vector<ItemMI>>(message)) Coax::AddCompletedItemMIList(value, item);
      return;
    case Event::CoaxWear: return Badge::CoaxReceiveButtonBadge(value).Set(true);

    case Event::AnimalAppeared: return Animal::ReceivablePresentExists(value).Set(true);
    // The request is started and not waited for, so the rest of the notices go on before the
    // prediction arrives.
    case Event::AnimalUpdatePrediction: UpdateAnimalPrediction().Subscribe(); return;
    // The full address is built now and stored, and the queue uses it as the key both to spot a
    // stacked dialog and to remove the record.
    case Event::NewsOpened: return Stored::NewsOpenedUrlList.Add(ResourceManager::GetWebViewUrl(message));
    case Event::FashionContestAward: return FashionContest::AwardUrl.Set(message);
    case Event::AgeVerificationFinished: return Stored::AgeVerificationResult.Set(userNotification);
    case Event::InviteCompleted: return Stored::InviteCompletedUserIdList.Add(value);
    // The value is a kind of warning, kept as a number and turned back into its enum when the
    // queue builds the dialog.
    case Event::SuspiciousActivityWarning: return Stored::SuspiciousActivityTypeList.Add(value);
    case Event::CalendarEventThatDay: return Stored::UserCalendarEventIdList.Add(value);

    // These change nothing here: a profile or a question that a task opens is stored as the task completes.
    case Event::PairDenied:
    case Event::ProfileOpened:
    case Event::PrivateQuestionOpened:
    case Event::CoaxPresentAvatarDialog:
    case Event::CoaxWearCompleted: return;
  }
}

}  // namespace velmora::NotificationManager
