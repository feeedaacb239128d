// The notices that change who the player is paired with: offers, new pairs, partings, couples and buddies.

#include "base/scheduler.h"
#include "features/couple/buddy_notification_dialog.h"
#include "features/couple/couple_offer_effect.h"
#include "features/couple/couple_offer_effect_dialog.h"
#include "features/matching/matching_dialog.h"
#include "features/matching/matching_received_pair_offer_dialog.h"
#include "features/matching/transition_to_matching_dialog.h"
#include "features/notices/notice_chains.h"
#include "features/notices/notice_queue.h"
#include "features/pair/notification_with_thumbnail_dialog.h"
#include "features/pair/pair_withdraw_dialog.h"
#include "features/pair/pairing_dialog.h"
#include "features/present/present_flows.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "prefs/badge.h"
#include "prefs/icon_badge.h"
#include "prefs/stackable_dialog.h"
#include "prefs/tutorial.h"
#include "rules/item.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/couple.h"
#include "server/api/endpoints/pair.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/notifications/push_notification_manager.h"
#include "services/core/other_users.h"
#include "services/util/calendar_event_util.h"
#include "services/util/matching_state.h"
#include "services/util/text_util.h"
#include "services/util/user_gardens.h"
#include "ui/dialogs/reward_notice_dialogs.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/toast/toast_manager.h"

namespace velmora::VelmoraStackableDialogManager {
namespace {

namespace IconBadge = LocalPrefsUtil::IconBadge;
namespace Stored = LocalPrefsUtil::StackableDialog;
namespace ThumbnailNotice = NotificationWithThumbnailDialogFactory;
using Effect = CoupleOfferEffectType;
using LocalPrefsUtil::IdListKey;

// Passed to Delay in AnnounceCoupleNews, between the garden's new look and the dialog with the
// outcome.
constexpr double kPauseAfterEffect = 3;

// Keeps everything that comes unasked off the screen.
struct ScreenHold {
  // Members are destroyed in reverse order, so reloads are let go first and notices last. The
  // holds last as long as the object, which therefore has to be a named local of the coroutine.
  Hold notices = StackableDialogManager::HoldNotices();
  Hold toasts = ToastManager::HoldToasts();
  Hold reloads = GardenManager::HoldReloads();
};

// The total is taken from the stored counts at the time of the call, so an id must be removed from
// its count first.
void RefreshIconBadge() { VelmoraPushNotificationManager::SetBadge(IconBadge::Total()); }

void RefreshOfferBadges() {
  GardenManager::ActivateReceivedPairOfferButtonBadge();
  GardenManager::ActivateHomeTabBadge();
}

// Works from the user data as it stands, so a change of partners has to be merged before this is
// called; BecomeCouple fetches first for that reason.
void RefreshPartners() {
  GardenManager::RefreshPairButton();
  GardenManager::RefreshTopLeftButtonPosition();
  MatchingUtil::UpdateMatchableReferenceDate();
}

void RefreshCalendarBadge() {
  CalendarEventUtil::RefreshBadgePrefs();
  GardenManager::ActivateCalendarEventButtonBadge();
}

// In exclusive mode the buttons are left as they are. BecomeCouple does the opposite and folds
// them.
void UnfoldPairButtons() {
  if (ApplicationContext::UserData().userOptionSettings.value().enableExclusiveMode) return;
  GardenManager::ShowOnArrowButton();
  GardenManager::ExpandPairButton(true);
}

// Stays put for an id that names no garden.
Observable<Unit> MoveToGarden(int64_t userGardenId) {
  const auto garden = UserGardens::WithId(userGardenId);
  if (!garden) co_return {};
  // The current garden is set before the animation and the change, as the animation is that of the
  // current garden's button.
  ApplicationContext::SetAndSaveCurrentUserGardenId(garden->id);
  GardenManager::PlayCurrentGardenPairButtonSelectedAnimation();
  co_return co_await GardenManager::ChangeGardenObservable(*garden);
}

// True if the player wants to open the list of offers. False covers a refusal, an empty list, and
// the case where the matching dialog has already told of the offer.
Observable<bool> AskToSeeOffers(PairViewOfferListApiResponse offers) {
  if (MatchingDialogFactory::TellOfReceivedOffer()) co_return false;
  // Super offers take precedence, and the last sender in the chosen list gives the picture. With
  // super offers from A and B and a plain one from C, B is shown; without super offers it is C.
  const auto& senders = offers.pairOfferSuperUserDataProfileList.empty() ? offers.userDataProfileList
                                                                         : offers.pairOfferSuperUserDataProfileList;
  if (senders.empty()) co_return false;
  const auto response =
      co_await TransitionToMatchingDialogFactory::Push({.type = TransitionToMatchingType::GetOffer,
                                                        .isShowOKButton = true,
                                                        .userAvatar = senders.back().userAvatar.value()});
  co_return response.IsYes();
}

Observable<Unit> AnnouncePairOffers() {
  // The list is fetched before asking, because the question shows a sender's avatar and the badges
  // depend on the update time stored next.
  const auto offers = co_await APIConnection::PairViewOfferList();
  LocalPrefsUtil::Badge::ReceivedPairOfferLastUpdateTime.Set(offers.lastUpdateTime);
  RefreshOfferBadges();
  const bool wantsToSee = co_await AskToSeeOffers(offers);
  // One question stands for all the stored offers, so the list is cleared as a whole, whether the
  // answer was yes or no. It waits for the answer so that an unanswered question comes back.
  Stored::PairOfferedIdList.Clear();
  IconBadge::PairOfferCount.Remove();
  RefreshIconBadge();
  if (!wantsToSee) co_return {};

  // Held to the end of the coroutine, so that nothing gets between the list of offers, the move to
  // the garden and the tutorial.
  const ScreenHold hold;
  const auto response = co_await MatchingReceivedPairOfferDialogFactory::Create({});
  // Refreshed a second time, since offers may have been answered in the dialog.
  RefreshOfferBadges();
  co_await MoveToGarden(response.userGardenId);
  TutorialManager::MatchingTriggered::PlayIfNeeded();
  co_return {};
}

// The parent of the pair's garden stands on the left.
PairingDialogRequest PairingWith(int64_t partner, bool isCouple) {
  // The partner stands on the left unless the garden names the player as its parent. For partner 7
  // and player 3 that gives 7 and 3, or 3 and 7 if isParent is set. Without a shared garden the
  // partner stays on the left.
  const auto garden = UserGardens::SharedWith(partner);
  PairingDialogRequest request{
      .leftUserId = partner, .rightUserId = ApplicationContext::userId(), .isCouple = isCouple};
  if (garden && garden->isParent) std::swap(request.leftUserId, request.rightUserId);
  return request;
}

// Moves without asking while no tutorial of the initial heartplot category is recorded as played,
// or when the current garden is the player's own. Otherwise the player is in some other garden and
// has to confirm.
Observable<bool> ShouldMoveTo(int64_t partner) {
  const auto played =
      LocalPrefsUtil::Tutorial::PlayedHeartplotTutorialId(ConstTutorial::initialHeartplotTutorialCategoryType());
  if (played.Get() == 0 || ApplicationContext::userGardenId() == ApplicationContext::currentUserGardenId()) {
    co_return true;
  }
  const std::string name = co_await UserGardens::NameOf(partner);
  co_return (co_await CommonDialogFactory::CreateConfirm(Text("[CHANGE_GARDEN_CONFIRM]", name))).IsYes();
}

Observable<Unit> AnnouncePairing(int64_t partner) {
  co_await PairingDialogFactory::Push(PairingWith(partner, false));
  // The records go as soon as the dialog is answered, before the garden is looked up, so the
  // notice ends here even if there is no garden to move to or the player stays.
  Stored::PairAcceptedIdList.Remove(partner);
  IconBadge::PairAcceptCount.Remove(partner);
  RefreshIconBadge();
  const auto garden = UserGardens::SharedWith(partner);
  if (!garden) co_return {};

  // Taken after the pairing dialog has been answered, as that dialog itself comes through the
  // queue. It is kept over the question, the move and the start of the tutorial.
  const Hold notices = StackableDialogManager::HoldNotices();
  RefreshPartners();
  RefreshCalendarBadge();
  if (!co_await ShouldMoveTo(partner)) co_return {};
  co_await MoveToGarden(garden->id);
  TutorialManager::MatchingTriggered::PlayIfNeeded();
  co_return {};
}

// A tutorial about the pair's garden cannot go on without the pair.
bool EndsTutorial(int64_t leavingPartner) {
  // Partner ids start at 1, so a smaller value means that the garden shown has no partner. If 7
  // leaves, the tutorial ends with 7 or nobody shown and goes on with 9.
  if (!TutorialManager::isPlayingLoveTutorial()) return false;
  const int64_t shownPartner = UserGardens::CurrentPartnerId();
  return shownPartner < 1 || shownPartner == leavingPartner;
}

// Serves two kinds of parting dialog, which differ in request and response. The request must have
// a shareUserId, and create and push must take the same request, since one of them is picked at
// run time.
template <class Request, class Response>
Observable<Unit> AnnounceParting(Request request, Observable<Response> (*create)(Request),
                                 Observable<Response> (*push)(Request)) {
  const int64_t partner = request.shareUserId;
  // Read before the dialog, and needed after it to fetch the presents.
  // ClearPairWithdrawnStackableDialog erases the stored time, so it cannot be read later.
  const DateTime partedAt = Stored::PairWithdrawnNotificationCreateDateTime(partner).Get();
  // Decided before Stop, since EndsTutorial asks whether the tutorial is being played. After an
  // interruption the dialog is created directly instead of waiting in the queue.
  const bool interrupts = EndsTutorial(partner);
  if (interrupts) TutorialManager::Stop();
  co_await (interrupts ? create : push)(request);
  co_await ItemUtil::GetUnreceivedPresentObservable(partner, partedAt);
  // Only now: the records are all that leads back to those presents, as the present box lists no present of a
  // partner's and their chest went with the shared garden. A receipt that fails shows the parting again, and tries
  // again.
  ClearPairWithdrawnStackableDialog(partner);
  Stored::PresentReceivedIdList.Remove(partner);
  // The garden is rebuilt first, and the pair buttons and badges are then refreshed on top of it.
  co_await GardenManager::RefreshObservable(false);
  RefreshViewFromPairWithdrawn(partner);
  co_return {};
}

// The type of push is taken from PushShadowban, so the variant for chat restrictions has to keep
// the same signature.
void StackShadowbanDialogs(const IdListKey& partners, decltype(&ThumbnailNotice::PushShadowban) push) {
  for (const int64_t partner : partners.Get()) {
    const NotificationWithThumbnailDialogRequest request{
        .shareUserId = partner, .title = Text("[NOTICE]"), .getContentTextFunc = [](const std::string& name) {
          return Text("[PAIR_WITHDRAWN_FROM_SHADOWBAN]", name);
        }};
    // StackPairWithdrawnDialogs uses the same key, so a partner who is both in its list and in one
    // of these is still one parting.
    StartOnce(NoticeKey("parting", partner), AnnounceParting(request, ThumbnailNotice::Create, push));
  }
}

// Drops from the stored list those who are no longer partners.
std::vector<int64_t> Pruned(const IdListKey& list) {
  // Needs user data that is up to date: an id without a shared garden is dropped for good and its
  // notice is never shown. The list is written back only if something was dropped. From 5, 0 and
  // 8, where 8 has left, 5 remains.
  std::vector<int64_t> partners = list.Get();
  if (std::erase_if(partners, [](int64_t id) { return id <= 0 || !UserGardens::SharedWith(id); })) list.Set(partners);
  return partners;
}

// Ties a kind of couple news to the stored list of partners it concerns. The unseen count may be
// null, as for a denial, and must be checked before use.
struct CoupleNotice {
  Effect effect;
  IdListKey partners;
  const IconBadge::UnseenKey* unseen = nullptr;
};

// The order here is the order in which StackCoupleDialogs goes through the news.
// InitCoupleOfferEffectIsPlaying walks the same table, so a new kind needs just one entry to be
// both stacked and freed.
constexpr CoupleNotice kCoupleNotices[] = {{Effect::Offer, Stored::CoupleOfferedIdList, &IconBadge::CoupleOfferCount},
                                           {Effect::OK, Stored::CoupleAcceptedIdList, &IconBadge::CoupleAcceptCount},
                                           {Effect::NG, Stored::CoupleDeniedIdList}};

// The offer that the news is about: the partner's open one, or the latest of the player's that they answered.
std::optional<UserCoupleOfferInfo> OfferOf(const CoupleGetOfferListApiResponse& offers, int64_t partner,
                                           Effect effect) {
  // The epoch stands for "not yet", so an offer is open while both dates equal it. The partner is
  // found under shareUserId in received offers, but under userId in sent ones.
  if (effect == Effect::Offer) {
    for (const UserCoupleOfferInfo& offer : offers.receivedUserCoupleOfferList) {
      if (offer.shareUserId == partner && offer.acceptedDate == QenEnv::Epoch() && offer.deniedDate == QenEnv::Epoch())
        return offer;
    }
    return std::nullopt;
  }
  const auto answeredAt = [effect](const UserCoupleOfferInfo& offer) {
    return effect == Effect::OK ? offer.acceptedDate : offer.deniedDate;
  };
  // Several offers may have been answered over time. With denials on day 2 and day 9 the one of
  // day 9 is taken; an offer without that kind of answer is skipped, and of two equal dates the
  // first stays.
  std::optional<UserCoupleOfferInfo> found;
  for (const UserCoupleOfferInfo& offer : offers.sentUserCoupleOfferList) {
    if (offer.userId != partner || answeredAt(offer) == QenEnv::Epoch()) continue;
    if (!found || answeredAt(offer) > answeredAt(*found)) found = offer;
  }
  return found;
}

Observable<Unit> PlayCoupleEffect(int64_t partner, Effect effect) {
  const auto offers = co_await APIConnection::CoupleGetOfferList();
  // Checked after the request, because the partner may have left while it ran. Then no scene is
  // built.
  if (!UserGardens::SharedWith(partner)) co_return {};
  const std::optional<UserCoupleOfferInfo> offer = OfferOf(offers, partner, effect);
  // For an offer this picks the deny message, but the call below passes an empty reply in that
  // case. If no matching offer was found, the scene plays without texts.
  const std::string reply = !offer ? "" : effect == Effect::OK ? offer->acceptMessage : offer->denyMessage;
  CoupleOfferEffect scene;
  co_await scene.InitObservable(partner, effect != Effect::Offer, offer ? offer->message : "",
                                effect == Effect::Offer ? "" : reply);
  co_await scene.PlayEffect(effect);
  scene.Release();
  co_return {};
}

Observable<Unit> BecomeCouple() {
  // Fetched first, so that the partners, the calendar and the pairing dialog that follows work
  // from data that already has the couple.
  co_await APIConnection::GetUserInfo({.displayLoadingView = true});
  RefreshPartners();
  RefreshCalendarBadge();
  GardenManager::ShowOffArrowButton();
  GardenManager::ExpandPairButton(false);
  co_return {};
}

// A plain function, not a coroutine: it uses the name before it returns and hands the chosen
// dialog on as an observable.
Observable<Unit> ShowCoupleOutcome(int64_t partner, Effect effect, const std::string& name) {
  if (effect == Effect::OK) return PairingDialogFactory::Create(PairingWith(partner, true)).AsUnit();
  if (effect == Effect::Offer) {
    return CommonDialogFactory::CreateNotice(Text("[COUPLE_OFFERED_FROM_2]", name)).AsUnit();
  }
  return CommonDialogFactory::CreateWithTitleAndContent(Text("[COUPLE_OFFER_DENIED]"),
                                                        Text("[COUPLE_OFFER_DENIED_CONTENT_2]"))
      .AsUnit();
}

Observable<Unit> AnnounceCoupleNews(CoupleNotice notice, int64_t partner) {
  const std::string name = co_await UserGardens::NameOf(partner);
  // Clears the stacking flag whichever way the coroutine ends. On an answer other than yes the
  // flag drops while the partner stays in the list, so a later StackCoupleDialogs can bring the
  // news again.
  Hold stacking([=] { Stored::CoupleOfferEffectIsStacking(partner, notice.effect).Set(false); });
  const auto response = co_await CoupleOfferEffectDialogFactory::Push(
      {.shareUserId = partner, .shareUserName = name, .effectType = notice.effect});
  if (!response.IsYes()) co_return {};

  const ScreenHold hold;
  co_await PlayCoupleEffect(partner, notice.effect);
  // The partner leaves the list before the flag is released. The other way round there would be a
  // moment with the news still listed but no longer marked, and it could be stacked again.
  notice.partners.Remove(partner);
  stacking.Release();
  if (notice.unseen) notice.unseen->Remove(partner);
  RefreshIconBadge();

  // Needed for an acceptance alone: an offer or a denial makes no new couple. It comes before the
  // button and the frame are drawn, since it fetches the data anew.
  if (notice.effect == Effect::OK) co_await BecomeCouple();
  GardenManager::PlayCurrentGardenPairButtonSelectedAnimation();
  GardenManager::SetMyThumbanilFrameImage(partner);
  co_await Delay(kPauseAfterEffect);
  co_return co_await ShowCoupleOutcome(partner, notice.effect, name);
}

Observable<Unit> AnnounceCoupleReward(int64_t partner, const EmblemMB* emblem) {
  CoupleRewardDialogRequest request;
  // The emblem is read in full before the first co_await, so the pointer into the master data is
  // not kept over a wait.
  request.userItemList = {
      ItemUtil::CreateUserItemInfo(ItemMI{.itemType = emblem->itemType, .itemId = emblem->itemId, .num = emblem->num})};
  request.emblemLevel = emblem->level;
  request.shareUserName = co_await UserGardens::NameOf(partner);
  co_await CoupleRewardDialogFactory::Push(request, partner);
  // Zero means that no reward is waiting, and StackCoupleRewardReceivedDialog then starts nothing.
  Stored::CoupleRewardReceivedEmblemLevel(partner).Set(0);
  // The reward closes the couple's news: the garden shows what has waited behind it.
  GardenManager::SetReadyToShowStackDialog(true);
  co_return {};
}

void StackBuddyDialogs(const IdListKey& partners, BuddyNotificationType type) {
  for (const int64_t partner : Pruned(partners)) {
    if (BuddyNotificationDialogFactory::IsStacked(type, partner)) continue;
    // The lambda runs when the dialog is answered, long after the loop, so it holds copies. The
    // copied key still leads to the same stored list. Only an acceptance changes the buttons;
    // offers and denials just leave their list.
    BuddyNotificationDialogFactory::Push({.shareUserId = partner, .buddyNotificationType = type}).Subscribe([=] {
      partners.Remove(partner);
      if (type != BuddyNotificationType::BuddyAccept) return;
      RefreshPartners();
      UnfoldPairButtons();
    });
  }
}

}  // namespace

void StackPairOfferDialog() {
  if (!Stored::PairOfferedIdList.Get().empty()) StartOnce("pairOffer", AnnouncePairOffers());
}

Observable<bool> StackTransitionToMatchingDialogObservable() {
  constexpr auto kType = TransitionToMatchingType::GetMatchingCard;
  // Emits false without queueing anything, which lets a caller tell "already queued" from
  // "answered".
  if (TransitionToMatchingDialogFactory::IsStacked(kType)) co_return false;
  const auto response = co_await TransitionToMatchingDialogFactory::Push(
      {.type = kType, .userAvatar = ApplicationContext::UserData().userAvatar.value()});
  if (response.IsYes()) co_await OpenMathchingDialogObservable();
  // True after yes and no alike, and after a yes only when the matching dialog and the move are
  // over. The login bonus behind the invitation is forgotten at that point and not before.
  co_return true;
}

Observable<Unit> OpenMathchingDialogObservable() {
  // Taken before the request, so that no queued notice comes up while the filter is being fetched.
  const Hold notices = StackableDialogManager::HoldNotices();
  const auto filter = co_await APIConnection::PairGetMatchingFilter();
  const auto response =
      co_await MatchingDialogFactory::CreateMatching({.userMatchingFilter = filter.userMatchingFilter.value()});
  co_await MoveToGarden(response.userGardenId);
  TutorialManager::MatchingTriggered::PlayIfNeeded();
  co_return {};
}

void StackPairingDialogs() {
  // The list is not pruned here: an id without a shared garden still gets its dialog, and
  // AnnouncePairing then removes it.
  for (const int64_t partner : Stored::PairAcceptedIdList.Get()) {
    StartOnce(NoticeKey("pairing", partner), AnnouncePairing(partner));
  }
}

void StackPairWithdrawnDialogs() {
  for (const int64_t partner : Stored::PairWithdrawnIdList.Get()) {
    // Message and time are copied into the request now, so the dialog does not depend on the
    // stored values later.
    const PairWithdrawDialogRequest request{
        .shareUserId = partner,
        .message = Stored::PairWithdrawnMessage(partner).Get(),
        .pairWithdrawnDateTime = Stored::PairWithdrawnNotificationCreateDateTime(partner).Get()};
    StartOnce(NoticeKey("parting", partner),
              AnnounceParting(request, PairWithdrawDialogFactory::Create, PairWithdrawDialogFactory::Push));
  }
}

void StackShadowbanDialogs() {
  StackShadowbanDialogs(Stored::ShadowbanFromChatRestrictionIdList, ThumbnailNotice::PushShadowbanFromChatRestriction);
  StackShadowbanDialogs(Stored::ShadowbanIdList, ThumbnailNotice::PushShadowban);
}

// A parting may be recorded in any of the three lists, so the partner is removed from each of
// them. AnnounceParting must have taken the time and received the presents before this.
void ClearPairWithdrawnStackableDialog(int64_t shareUserId) {
  Stored::PairWithdrawnIdList.Remove(shareUserId);
  Stored::ShadowbanFromChatRestrictionIdList.Remove(shareUserId);
  Stored::ShadowbanIdList.Remove(shareUserId);
  Stored::PairWithdrawnMessage(shareUserId).Set("");
  Stored::PairWithdrawnNotificationCreateDateTime(shareUserId).Clear();
}

void RefreshViewFromPairWithdrawn(int64_t shareUserId) {
  VelmoraPushNotificationManager::RemoveAndRefreshIconBadgeCount({shareUserId});
  RefreshPartners();
  UnfoldPairButtons();
}

void StackCoupleDialogs() {
  for (const CoupleNotice& notice : kCoupleNotices) {
    for (const int64_t partner : Pruned(notice.partners)) {
      // Looks at the partner together with the effect, so an offer and a denial that concern the
      // same partner do not block each other.
      if (CoupleOfferEffectDialogFactory::IsStacked(partner, notice.effect)) continue;
      StartOnce(NoticeKey("couple", partner, notice.effect), AnnounceCoupleNews(notice, partner));
    }
  }
}

// Must run before couple news is stacked, as it would also clear the flags of dialogs that are in
// the queue. It reads the lists without Pruned, so it needs no garden data and drops no partner.
void InitCoupleOfferEffectIsPlaying() {
  for (const CoupleNotice& notice : kCoupleNotices) {
    for (const int64_t partner : notice.partners.Get()) {
      Stored::CoupleOfferEffectIsStacking(partner, notice.effect).Set(false);
    }
  }
}

void StackCoupleRewardReceivedDialog(int64_t shareUserId) {
  const int level = Stored::CoupleRewardReceivedEmblemLevel(shareUserId).Get();
  // Level 0 means nothing to announce. A level without a row in the master data starts nothing
  // either, and its record stays.
  const EmblemMB* emblem = level > 0 ? GetMasterOf<EmblemMB>().Find(&EmblemMB::level, level) : nullptr;
  if (emblem) StartOnce(NoticeKey("coupleReward", shareUserId), AnnounceCoupleReward(shareUserId, emblem));
}

void StackBuddyDialogs() {
  StackBuddyDialogs(Stored::BuddyOfferedIdList, BuddyNotificationType::BuddyOffer);
  StackBuddyDialogs(Stored::BuddyAcceptedIdList, BuddyNotificationType::BuddyAccept);
  StackBuddyDialogs(Stored::BuddyDeniedIdList, BuddyNotificationType::BuddyDeny);
}

}  // namespace velmora::VelmoraStackableDialogManager
