#include "features/age_verification/age_verification_result_dialog.h"
#include "features/calendar/calendar_event_detail_dialog.h"
#include "features/coax/coax_receive_dialog.h"
#include "features/collection_event/collection_event_result_dialog.h"
#include "features/couple/buddy_notification_dialog.h"
#include "features/couple/couple_offer_effect_dialog.h"
#include "features/invite/invite_completed_dialog.h"
#include "features/matching/transition_to_matching_dialog.h"
#include "features/notices/notice_queue.h"
#include "features/oshamas/oshamas_result_dialog.h"
#include "features/pair/notification_with_thumbnail_dialog.h"
#include "features/pair/pair_withdraw_dialog.h"
#include "features/pair/pair_withdrawn_reward_receive_dialog.h"
#include "features/pair/pairing_dialog.h"
#include "features/profile/private_question_dialog.h"
#include "features/profile/private_question_opened_dialog.h"
#include "features/profile/profile_opened_dialog.h"
#include "features/quest/quest_clear_dialog.h"
#include "features/rush_event/rush_event_entered_dialog.h"
#include "features/task/task_clear_dialog.h"
#include "prefs/lusken.h"
#include "prefs/stackable_dialog.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/coax.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/garden/garden_test.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/reward_notice_dialogs.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

namespace Stored = LocalPrefsUtil::StackableDialog;
namespace Thumbnail = NotificationWithThumbnailDialogFactory;

// How the player stands with the partner whom the notices concern.
enum Standing { Paired = 1, Withdrawn = 2, CoupleWithThem = 4, CoupleWithAnother = 8, GardenGone = 16 };
constexpr int kNever = 0;
constexpr int kWhileDue = Paired | CoupleWithThem;
constexpr int kWhilePartner = kWhileDue | Withdrawn;
constexpr int kWhileGarden = kWhilePartner | CoupleWithAnother;
constexpr int kWhileSingle = Paired | Withdrawn | GardenGone;
constexpr int kAlways = kWhileGarden | GardenGone;

struct Notice {
  int priority;
  std::string key;  // "{0}" stands for the partner's id.
  int shownWhen;
  std::function<Observable<Unit>()> push;
  // Judged on its turn by the gardens as they stood when it was queued, not as they stand on its turn.
  bool readsQueuedGardens = false;
};

template <class Request, class Response>
auto Pushes(Observable<Response> (*push)(Request), std::type_identity_t<Request> request) {
  return [=] { return push(request).AsUnit(); };
}

std::vector<Notice> NoticesAbout(int64_t partner) {
  const NotificationWithThumbnailDialogRequest news{.shareUserId = partner, .getContentTextFunc = std::identity()};
  const auto buddy = [&](BuddyNotificationType type) {
    return Pushes(BuddyNotificationDialogFactory::Push, {.shareUserId = partner, .buddyNotificationType = type});
  };
  const auto couple = [&](CoupleOfferEffectType type) {
    return Pushes(CoupleOfferEffectDialogFactory::Push, {.shareUserId = partner, .effectType = type});
  };
  const auto matching = [](TransitionToMatchingType type) {
    return Pushes(TransitionToMatchingDialogFactory::Push, {.type = type});
  };
  return {
      {28, "InviteCompletedDialogUIScript_{0}", kAlways,
       Pushes(InviteCompletedDialogFactory::Push, {.invitedUserId = partner})},
      {30, "PairingDialogUIScript_{0}", kWhileSingle,
       Pushes(PairingDialogFactory::Push, {.leftUserId = partner, .rightUserId = ApplicationContext::userId()})},
      {40, "TaskClearDialogUIScript_{0}", kWhileDue | CoupleWithAnother,
       Pushes(TaskClearDialogFactory::Push, {.shareUserId = partner})},
      {50, "QuestClearDialogUIScript_{0}", kNever, Pushes(QuestClearDialogFactory::Push, {.shareUserId = partner})},
      {60, "ProfileOpenedDialogUIScript_{0}_1", kWhileDue,
       Pushes(ProfileOpenedDialogFactory::Push, {.profileId = 1, .shareUserId = partner})},
      {70, "PrivateQuestionDialogUIScript_{0}_1", kWhileDue,
       Pushes(PrivateQuestionDialogFactory::Push, {.privateQuestionId = 1, .shareUserId = partner})},
      {80, "PrivateQuestionOpenedDialogUIScript_{0}_1", kWhileDue,
       Pushes(PrivateQuestionOpenedDialogFactory::Push, {.privateQuestionId = 1, .shareUserId = partner})},
      {85, "RushEventEnteredDialogUIScript", kAlways, Pushes(RushEventEnteredDialogFactory::Push, {})},
      {85, "NotificationWithThumbnailDialogUIScript_Present_{0}", kWhilePartner, Pushes(Thumbnail::PushPresent, news)},
      {85, "NotificationWithThumbnailDialogUIScript_RankingPresentReceived_{0}", kNever,
       Pushes(Thumbnail::PushRankingReceived, news)},
      {85, "NotificationWithThumbnailDialogUIScript_RankingPresentCompleted_{0}", kWhilePartner,
       Pushes(Thumbnail::PushRankingCompleted, news)},
      {85, "NotificationWithThumbnailDialogUIScript_UserNameChanged_{0}", kAlways,
       Pushes(Thumbnail::PushUserNameChanged, news)},
      {86, "OshamasResultDialogUIScript", kAlways, Pushes(OshamasResultDialogFactory::Push, {})},
      {86, "CollectionEventResultDialogUIScript", kAlways, Pushes(CollectionEventResultDialogFactory::Push, {})},
      {88, "CoaxReceiveDialogUIScript_{0}", kNever, Pushes(CoaxReceiveDialogFactory::Push, {.shareUserId = partner})},
      {89, "CalendarEventDetailDialogUIScript_7", kAlways, Pushes(CalendarEventDetailDialogFactory::Push, {.id = 7})},
      {89, "CalendarEventDetailDialogUIScript_8", kWhilePartner,
       Pushes(CalendarEventDetailDialogFactory::Push, {.id = 8, .shareUserId = partner}), true},
      {90, "PairWithdrawDialogUIScript_{0}", kAlways,
       Pushes(PairWithdrawDialogFactory::Push, {.shareUserId = partner})},
      {90, "NotificationWithThumbnailDialogUIScript_Shadowban_{0}", kAlways, Pushes(Thumbnail::PushShadowban, news)},
      {95, "PairWithdrawnRewardReceiveDialogUIScript_{0}", kAlways,
       Pushes(PairWithdrawnRewardReceiveDialogFactory::Push, {.shareUserId = partner})},
      {97, "BuddyNotificationDialogUIScript_BuddyOffer_{0}", kNever, buddy(BuddyNotificationType::BuddyOffer), true},
      {98, "BuddyNotificationDialogUIScript_BuddyDeny_{0}", kWhileGarden, buddy(BuddyNotificationType::BuddyDeny),
       true},
      {99, "BuddyNotificationDialogUIScript_BuddyAccept_{0}", kWhileGarden, buddy(BuddyNotificationType::BuddyAccept),
       true},
      // Decided when they are queued, where the player stands paired with a slot free.
      {100, "TransitionToMatchingDialogUIScript_GetMatchingCard", kAlways,
       matching(TransitionToMatchingType::GetMatchingCard)},
      {110, "TransitionToMatchingDialogUIScript_GetOffer", kAlways, matching(TransitionToMatchingType::GetOffer)},
      {120, "CoupleOfferEffectDialogUIScript_{0}_Offer", kNever, couple(CoupleOfferEffectType::Offer), true},
      {130, "CoupleOfferEffectDialogUIScript_{0}_NG", kWhilePartner, couple(CoupleOfferEffectType::NG), true},
      {140, "CoupleOfferEffectDialogUIScript_{0}_OK", kWhilePartner, couple(CoupleOfferEffectType::OK), true},
      {160, "AgeVerificationResultDialogUIScript", kAlways, Pushes(AgeVerificationResultDialogFactory::Push, {})},
  };
}

// The partner has cleared a task and sent a present. No quest, ranking present, coax or offer is waiting.
class QueuedNotices : public GardenTest {
 protected:
  void Stand(Standing standing) {
    UserDataInfo& data = ApplicationContext::UserData();
    data = _pairedData;
    data.userPresentBoxList.push_back({.id = 1, .ownerUserId = partner, .receiveType = ReceiveType::Present});
    Stored::ClearedTaskIdList(partner).Set({10010001});
    Stored::PairWithdrawnIdList.Clear();

    const auto garden = std::ranges::find(data.userGardenList, partner, &UserGardenInfo::shareUserId);
    if (standing == Withdrawn) Stored::PairWithdrawnIdList.Add(partner);
    if (standing == CoupleWithThem) garden->isCouple = true;
    if (standing == GardenGone) data.userGardenList.erase(garden);
    if (standing == CoupleWithAnother) data.userGardenList.push_back({.id = 999, .shareUserId = 999, .isCouple = true});
  }

  // Gives the next notice its turn, closes whatever it opens, and tells whether it opened anything.
  bool CallNext() {
    StackableDialogManager::Call();
    for (int step = 0; step < 200 && StackableDialogManager::IsCalling() && !UIManager::IsDialogAtLast(); ++step) {
      Advance(0.05);
    }
    if (!UIManager::IsDialogAtLast()) return false;
    UIManager::CloseDialog(true);
    Advance(0.05);
    return true;
  }

  static auto PushMarker(int priority) {
    return Record(StackableDialogManager::Push(Observable<int>::Return(1), NoticePriority{priority}, "Marker"));
  }

  const int64_t partner = Pair().id();

 private:
  const UserDataInfo _pairedData = ApplicationContext::UserData();
};

TEST_F(QueuedNotices, EachTakesItsTurnIsShownOnlyWhileDueAndLetsTheQueueGoOn) {
  for (const Standing standing : {Paired, Withdrawn, CoupleWithThem, CoupleWithAnother, GardenGone}) {
    for (const Notice& notice : NoticesAbout(partner)) {
      const std::string key = Format(notice.key, partner);
      SCOPED_TRACE(Format("{0}, standing {1}", key, static_cast<int>(standing)));
      // What is due is asked on the notice's turn, when things may have changed since it was queued. Those that read
      // the gardens of the moment they were queued are queued in the standing and then see it undone.
      Stand(notice.readsQueuedGardens ? standing : Paired);

      // Only a notice of the same priority comes between the two markers.
      const auto before = PushMarker(notice.priority);
      const auto answers = Record(notice.push());
      const auto after = PushMarker(notice.priority);
      EXPECT_TRUE(StackableDialogManager::IsStacked(key));
      Stand(notice.readsQueuedGardens ? Paired : standing);
      CallNext();
      ASSERT_EQ(before->size(), 1u);

      const bool isShown = (notice.shownWhen & standing) != 0;
      EXPECT_EQ(CallNext(), isShown);
      EXPECT_EQ(answers->size(), isShown ? 0u : 1u);
      EXPECT_FALSE(StackableDialogManager::IsStacked(key));
      CallNext();
      ASSERT_EQ(after->size(), 1u);
    }
  }
}

// A pairing skipped because the player is in a couple now takes one acceptance of that partner off the stored list.
TEST_F(QueuedNotices, ASkippedPairingForgetsOneAcceptanceOfItsPartner) {
  Stand(CoupleWithAnother);
  Stored::PairAcceptedIdList.Set({partner, 7, partner});
  const auto answers =
      Record(PairingDialogFactory::Push({.leftUserId = partner, .rightUserId = ApplicationContext::userId()}));
  EXPECT_FALSE(CallNext());
  EXPECT_EQ(answers->size(), 1u);
  EXPECT_THAT(Stored::PairAcceptedIdList.Get(), testing::ElementsAre(7, partner));
}

TEST_F(QueuedNotices, ASkippedCoupleNoticeIsForgottenAndHoldsNoOtherBack) {
  Stand(GardenGone);
  Stored::CoupleDeniedIdList.Set({partner, 7, partner});
  Stored::CoupleAcceptedIdList.Add(partner);
  const auto notice =
      CoupleOfferEffectDialogFactory::Push({.shareUserId = partner, .effectType = CoupleOfferEffectType::NG});
  EXPECT_TRUE(CoupleOfferEffectDialogFactory::IsStacked(partner, CoupleOfferEffectType::NG));

  const auto answers = Record(notice);
  EXPECT_FALSE(CallNext());
  EXPECT_FALSE(answers->at(0).IsYes());
  // The flag is lowered by whoever queued the notice, not by the skip.
  EXPECT_TRUE(Stored::CoupleOfferEffectIsStacking(partner, CoupleOfferEffectType::NG).Get());
  EXPECT_FALSE(StackableDialogManager::IsStacked(NoticeKey("CoupleOfferEffectDialogUIScript", partner, "NG")));
  // One skipped notice takes one of the partner's refusals off the stored list.
  EXPECT_THAT(Stored::CoupleDeniedIdList.Get(), testing::ElementsAre(7, partner));
  EXPECT_TRUE(Stored::CoupleAcceptedIdList.Contains(partner));
}

TEST_F(QueuedNotices, ACoupleEffectSkippedOnItsTurnFreesItsPlace) {
  Stand(Paired);
  Stored::ClearedTaskIdList(partner).Clear();
  Stored::CoupleOfferedIdList.Add(partner);
  VelmoraStackableDialogManager::Restack();
  Advance(1);
  EXPECT_TRUE(CoupleOfferEffectDialogFactory::IsStacked(partner, CoupleOfferEffectType::Offer));

  EXPECT_FALSE(CallNext()) << "the partner's offer is no longer open";
  EXPECT_FALSE(Stored::CoupleOfferEffectIsStacking(partner, CoupleOfferEffectType::Offer).Get());
  EXPECT_FALSE(Stored::CoupleOfferedIdList.Contains(partner));
  const auto marker = PushMarker(1);
  CallNext();
  EXPECT_EQ(marker->size(), 1u) << "nothing holds the queue";
}

TEST_F(QueuedNotices, APartingIsForgottenOnlyOnceThePartnersPresentsAreReceived) {
  Stand(Paired);
  Stored::ClearedTaskIdList(partner).Clear();
  Stored::ShadowbanIdList.Add(partner);
  Stored::PairWithdrawnNotificationCreateDateTime(partner).Set(QenEnv::Now());
  server.RefuseNext("present/receiveList", "Out of order");
  AllowError("Out of order");
  VelmoraStackableDialogManager::Restack();
  StackableDialogManager::Call();
  Tap("[OK]");
  WaitFor("[RECONNECTION]");
  EXPECT_TRUE(Stored::ShadowbanIdList.Contains(partner)) << "what leads back to the presents is kept";
  EXPECT_TRUE(DateTimeUtil::IsSet(Stored::PairWithdrawnNotificationCreateDateTime(partner).Get()));

  // The retry finds no such present either, and the chain ends.
  Tap("[RECONNECTION]");
  WaitFor("[OK]");
  Tap("[OK]");
  Advance(1);
  EXPECT_TRUE(Stored::ShadowbanIdList.Contains(partner));

  ApplicationContext::UserData().userPresentBoxList.clear();
  VelmoraStackableDialogManager::Restack();
  StackableDialogManager::Call();
  Tap("[OK]");
  Advance(1);
  EXPECT_FALSE(Stored::ShadowbanIdList.Contains(partner));
  EXPECT_FALSE(DateTimeUtil::IsSet(Stored::PairWithdrawnNotificationCreateDateTime(partner).Get()));
}

// Rewards of the offer wall that arrive while its notice waits stay for the next one; only those it showed go.
// The couple reward, once answered, forgets its level and lets the garden show the queued notices again, whatever
// held them meanwhile.
TEST_F(QueuedNotices, TheCoupleRewardLetsTheQueueGoOnOnceAnswered) {
  Stored::CoupleRewardReceivedEmblemLevel(partner).Set(1);
  EnterGarden();
  for (int step = 0; step < 100 && !Sees("couple_reward_dialog"); ++step) Advance(0.1);
  ASSERT_TRUE(Sees("couple_reward_dialog"));
  GardenManager::SetReadyToShowStackDialog(false);
  const auto marker = PushMarker(200);
  Tap("couple_reward_dialog/okButton");
  Advance(1);
  EXPECT_EQ(Stored::CoupleRewardReceivedEmblemLevel(partner).Get(), 0);
  EXPECT_EQ(marker->size(), 1u) << "the queue was left held";
}

TEST_F(QueuedNotices, TheOfferWallNoticeForgetsOnlyTheRewardsItShowed) {
  Stored::OfferWallRewardItemList.Set({{.itemType = ItemType::Currency, .itemId = 1, .num = 10}});
  VelmoraStackableDialogManager::Restack();
  ASSERT_TRUE(OfferWallRewardDialogFactory::IsStacked());
  Stored::OfferWallRewardItemList.Append({{.itemType = ItemType::Currency, .itemId = 1, .num = 20}});
  // The notice is answered with its OK; any other that comes first is closed.
  for (int turn = 0; turn < 20 && OfferWallRewardDialogFactory::IsStacked(); ++turn) {
    StackableDialogManager::Call();
    for (int step = 0; step < 200 && !UIManager::IsDialogAtLast(); ++step) Advance(0.05);
    Advance(1);
    if (Sees("=" + Text("[OFFER_WALL_REWARD]"))) {
      Tap("common_receive_dialog/okButton");
    } else {
      UIManager::CloseDialog(true);
    }
    Advance(0.3);
  }
  ASSERT_FALSE(OfferWallRewardDialogFactory::IsStacked());
  const std::vector<ItemMI> left = Stored::OfferWallRewardItemList.Get();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left.front().num, 20) << "the reward that came later";
}

// The notice lists the stored wishes that the server still holds, and then forgets every id it read, also one the
// server no longer lists; a wish stored while the notice showed waits for the next one.
TEST_F(QueuedNotices, TheCoaxNoticeForgetsEveryWishItRead) {
  const int64_t gardenId = GardenUtil::FindGardenSharedWith(ApplicationContext::UserData(), partner)->id;
  server.CallAs(
      partner,
      CoaxSendApiRequest{
          .targetUserGardenId = gardenId,
          .coaxType = CoaxType::Present,
          .itemGachaBoxSetList = {{.item = {.itemType = ItemType::AvatarEquipment, .itemId = 1008}, .GachaBoxId = 1}}});
  const auto wishes =
      server.CallAs(ApplicationContext::userId(), CoaxGetApiRequest{.targetUserGardenId = gardenId}).userCoaxList;
  ASSERT_EQ(wishes.size(), 1u);
  constexpr int64_t kGone = 987654;
  constexpr int64_t kArrivedMeanwhile = 987655;
  const auto stored = Stored::CoaxPresentReceivedUserCoaxIdList(partner);
  stored.Set({wishes[0].id, kGone});

  const auto answers = Record(CoaxReceiveDialogFactory::Push({.shareUserId = partner}));
  StackableDialogManager::Call();
  for (int step = 0; step < 200 && !UIManager::IsDialogAtLast(); ++step) Advance(0.05);
  Advance(0.6);
  ASSERT_TRUE(Sees("coax_receive_dialog"));
  stored.Add(kArrivedMeanwhile);
  Tap("coax_receive_dialog/okButton");
  Advance(0.4);
  EXPECT_EQ(answers->size(), 1u);
  EXPECT_THAT(stored.Get(), testing::ElementsAre(kArrivedMeanwhile));
}

// Wishes stored under no partner, as a notice that names nobody leaves them, are looked for in the garden that has no
// partner: the server lists none there, so the turn passes without a dialog and the ids wait.
TEST_F(QueuedNotices, TheCoaxNoticeOfNoPartnerLooksInTheSoloGarden) {
  constexpr int64_t kNobody = 0;
  const auto stored = Stored::CoaxPresentReceivedUserCoaxIdList(kNobody);
  stored.Set({987654});

  const auto answers = Record(CoaxReceiveDialogFactory::Push({.shareUserId = kNobody}));
  StackableDialogManager::Call();
  Advance(1);
  EXPECT_EQ(answers->size(), 1u);
  EXPECT_FALSE(Sees("coax_receive_dialog"));
  EXPECT_FALSE(CoaxReceiveDialogFactory::IsStacked(kNobody));
  EXPECT_THAT(stored.Get(), testing::ElementsAre(987654));
}

TEST_F(QueuedNotices, ALinkDroppedAsInvalidAnnouncesNoCollaboration) {
  LocalPrefsUtil::Lusken::ReceivedDeepLink.Set("velmora://lusken?user=none");
  VelmoraStackableDialogManager::Restack();
  Advance(1);
  EXPECT_FALSE(CommonStackableDialogFactory::IsStackedLuskenCollaborationSuccess());
  EXPECT_EQ(LocalPrefsUtil::Lusken::ReceivedDeepLink.Get(), "");
}

TEST_F(QueuedNotices, NobodyIsSentToMatchingWhoseSlotsAreTaken) {
  const auto isInvited = [this] {
    TransitionToMatchingDialogFactory::Push({.type = TransitionToMatchingType::GetOffer}).Subscribe();
    return CallNext();
  };
  UserDataInfo& data = ApplicationContext::UserData();
  data.userDetail->gender = GenderType::Male;
  data.userPenaltyList.push_back({.penaltyType = PenaltyType::CreatingNewHeartplotWithTargetGardenId,
                                  .since = QenEnv::Epoch(),
                                  .until = QenEnv::Now() + TimeSpan::FromDays(1)});
  EXPECT_FALSE(isInvited());
  data.userDetail->vipLevel = 10;
  EXPECT_TRUE(isInvited());
  data.userOptionSettings->enableExclusiveMode = true;
  EXPECT_FALSE(isInvited());

  // Decided when it is queued: a change while the invitation waits, either way, does not undo that.
  TransitionToMatchingDialogFactory::Push({.type = TransitionToMatchingType::GetOffer}).Subscribe();
  data.userOptionSettings->enableExclusiveMode = false;
  EXPECT_FALSE(CallNext());
  TransitionToMatchingDialogFactory::Push({.type = TransitionToMatchingType::GetOffer}).Subscribe();
  data.userOptionSettings->enableExclusiveMode = true;
  data.userGardenList.push_back({.id = 999, .shareUserId = 999, .isCouple = true});
  EXPECT_TRUE(CallNext());
}

}  // namespace
}  // namespace velmora
