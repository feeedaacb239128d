/*
 * Fills the panels shown while a couple or buddy offer is pending or can be made, and carries out
 * the player's answer. Each offer panel's Init sets texts, visible parts and taps, then lets the
 * shared base fill the thumbnails, the arrow and the info page. A tap on accept or deny starts a
 * coroutine that asks the player, calls the server, and after that changes local state and tells
 * the chat through its callbacks. An accepted couple offer hands over to the static OnAccept,
 * which runs on by itself while the windows close. The third panel keeps no offer and passes its
 * taps on to the chat.
 */
#include "features/couple/offer_panels.h"

#include "base/scheduler.h"
#include "features/couple/couple_offer_effect.h"
#include "features/couple/couple_offer_message_dialog.h"
#include "features/couple/waiting_couple_offer.h"
#include "features/pair/pairing_dialog.h"
#include "prefs/badge.h"
#include "rules/item.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/buddy.h"
#include "server/api/endpoints/couple.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/analytics/milestones.h"
#include "services/core/config_data.h"
#include "services/core/other_users.h"
#include "services/util/calendar_event_util.h"
#include "services/util/matching_state.h"
#include "services/util/user_gardens.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/reward_notice_dialogs.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

// Passed to Delay in OnAccept, between the refresh of the garden's buttons and the pairing dialog.
constexpr double kPauseBeforePairing = 3;

// The notices and toasts that come meanwhile, a day of the calendar that the acceptance brings among them, wait until
// the couple is formed on the screen: let through, they open between the belts over the running scene.
struct CoupleFormingHold {
  // Both holds last as long as the object, so a coroutine that keeps one as a local holds notices
  // and toasts back across its waits and lets go wherever it ends.
  Hold notices = StackableDialogManager::HoldNotices();
  Hold toasts = ToastManager::HoldToasts();
};

Observable<Unit> Inform(std::string content) {
  return CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"), std::move(content)).AsUnit();
}

// Whatever is not a yes counts as a no, so callers can stop before anything is sent.
Observable<bool> Ask(std::string content) {
  const auto answer = co_await CommonDialogFactory::CreateConfirm(std::move(content), {}, PropertyGroupType::None);
  co_return answer.IsYes();
}

}  // namespace

int64_t OfferPanelBase::InitCommon(int64_t partnerId, bool isReceived, const char* infoTitleKey,
                                   const std::string& infoPath) {
  // The path is copied into the callback because it arrives as a reference. The title key stays a
  // bare pointer and must outlive the panel, as the string literals passed in this file do.
  OnTap(_infoButton, [infoTitleKey, infoPath] { return WebViewDialogFactory::CreatePage(infoTitleKey, infoPath); });
  // From the partner to the player for an offer received.
  _arrowImage.Set("flipped", isReceived);
  // The player's own userDetail must be present by now, since it is read without a check.
  _myThumbnailIcon->SetName(ApplicationContext::UserData().userDetail.value().name);
  ShowPairThumbnails(*_myThumbnailIcon, *_shareUserThumbnailIcon, partnerId, {.isShowLoadingView = true});
  // The partner's name may arrive after the panel is already on the screen. The subscription is
  // tied to the panel's bindings, so a late result does not reach a panel that is gone; without a
  // result the name is left as it was.
  ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partnerId)
      .Subscribe([this](const std::optional<UserDataInfo>& partner) {
        if (partner) _shareUserThumbnailIcon->SetName(partner->userDetail.value().name);
      })
      .AddTo(bindings());
  return partnerId;
}

// A received offer takes 614 because it also shows the two answer buttons and the caution text; a
// sent one needs 470.
void CoupleOfferPanel::SetPanelRect(bool isReceived) {
  _panelRect.SetHeight(isReceived ? kCoupleOfferPanelReceivedHeight : kCoupleOfferPanelHeight);
}

void CoupleOfferPanel::Init(UserCoupleOfferInfo userCoupleOffer, bool isReceived, std::string shareUserName,
                            std::function<void()> onEndNGButtonAction, ApiErrorAction onErrorAction) {
  _onEndNGButtonAction = std::move(onEndNGButtonAction);
  _onErrorAction = std::move(onErrorAction);
  SetPanelRect(isReceived);
  // Only the receiver can answer, so these parts are hidden for an offer that the player sent.
  for (const Widget& part : std::initializer_list<Widget>{_okButton, _ngButton, _cautionTextPanel})
    part.SetActive(isReceived);
  if (isReceived) {
    _messageText.SetText(Text("[COUPLE_OFFERED_FROM_1]", shareUserName));
    OnTap(_okButton, [this, userCoupleOffer, shareUserName] { return Accept(userCoupleOffer, shareUserName); });
    OnTap(_ngButton, [this, userCoupleOffer, shareUserName] { return Deny(userCoupleOffer, shareUserName); });
  } else {
    _messageText.SetText(Text("[WAITING_FOR_MESSAGE]"));
  }
  // The partner is found in shareUserId for a received offer but in userId for a sent one, so the
  // id has to be picked by direction.
  InitCommon(isReceived ? userCoupleOffer.shareUserId : userCoupleOffer.userId, isReceived, "[COUPLE_ACCEPT]",
             ConfigData::Instance().velmoraCoupleAcceptURL);
}

// Offer and name are taken by value because the coroutine goes on after the tap that started it
// has returned; references could dangle at the first wait.
Observable<Unit> CoupleOfferPanel::Accept(UserCoupleOfferInfo offer, std::string shareUserName) {
  const auto reply = co_await CoupleOfferMessageDialogFactory::Create(
      {.isReceived = true, .isAccept = true, .message = offer.message, .shareUserId = offer.shareUserId});
  // A missing or empty message ends the flow before the server is called, so the offer stays
  // pending and the panel stays usable.
  if (!reply.message || reply.message->empty()) co_return {};
  // Until the sequence below holds them itself.
  const CoupleFormingHold hold;
  const auto accepted = co_await APIConnection::CoupleAccept(offer.shareUserId, *reply.message, _onErrorAction);
  WaitingCoupleOffer::Note(offer.shareUserId, false);
  // The user data is loaded again before OnAccept starts, since that looks up the garden shared
  // with the partner and gives up if it finds none.
  co_await APIConnection::GetUserInfo({.displayLoadingView = true});
  CalendarEventUtil::RefreshBadgePrefs();
  GardenManager::ActivateCalendarEventButtonBadge();
  Milestones::EstablishCouple();
  // Subscribed instead of awaited, and not tied to the panel's bindings, so that closing all
  // windows on the next line does not cut the sequence short.
  OnAccept(accepted.userCoupleOffer, accepted.shareUserEmblemLevel, accepted.rewardItemList, shareUserName).Subscribe();
  UIManager::CloseAllWindow(false, WindowAnimationType::None);
  GardenManager::ActivateFooterTab(FooterTabType::Home);
  co_return {};
}

// A refusal needs a message just as an acceptance does. The waiting mark is cleared once the
// server has been told, before the notice, so the badge does not depend on when the player closes
// it.
Observable<Unit> CoupleOfferPanel::Deny(UserCoupleOfferInfo offer, std::string shareUserName) {
  const auto reply = co_await CoupleOfferMessageDialogFactory::Create(
      {.isReceived = true, .isAccept = false, .message = offer.message, .shareUserId = offer.shareUserId});
  if (!reply.message || reply.message->empty()) co_return {};
  co_await APIConnection::CoupleDeny(offer.shareUserId, *reply.message, _onErrorAction);
  WaitingCoupleOffer::Note(offer.shareUserId, false);
  co_await Inform(Text("[COUPLE_OFFER_DENIED_CONTENT_1]", shareUserName));
  if (_onEndNGButtonAction) _onEndNGButtonAction();
  // Comes last, because the callback run just before is a member of the panel being destroyed.
  widget().Destroy();
  co_return {};
}

// Works on its own copies and on no panel member, so it can go through effect, garden refresh,
// pairing dialog and reward after the panel is gone.
Observable<Unit> CoupleOfferPanel::OnAccept(UserCoupleOfferInfo userCoupleOffer, int emblemLevel,
                                            std::vector<ItemMI> rewardItemList, std::string shareUserName) {
  const CoupleFormingHold hold;
  const int64_t partnerId = userCoupleOffer.shareUserId;
  // Without a shared garden there is nothing to stage, and the holds are dropped at once.
  if (!UserGardens::SharedWith(partnerId)) co_return {};
  {
    // The block limits the effect to its own scene: it is released and destroyed before the
    // garden's buttons change and the pairing dialog opens.
    CoupleOfferEffect effect;
    co_await effect.InitObservable(partnerId, false, userCoupleOffer.message, userCoupleOffer.acceptMessage);
    co_await effect.PlayEffect(CoupleOfferEffectType::OK);
    effect.Release();
  }
  GardenManager::RefreshTopLeftButtonPosition();
  GardenManager::ShowOffArrowButton();
  GardenManager::ExpandPairButton(false);
  GardenManager::PlayCurrentGardenPairButtonSelectedAnimation();
  GardenManager::SetMyThumbanilFrameImage(partnerId);
  GardenManager::RefreshPairButton();
  MatchingUtil::UpdateMatchableReferenceDate();
  co_await Delay(kPauseBeforePairing);

  // Looked up afresh, as the effect and the pause may have taken long enough for the data to
  // change. If the garden is gone by now, the default sides stay.
  const std::optional<UserGardenInfo> garden = UserGardens::SharedWith(partnerId);
  PairingDialogRequest pairing{.leftUserId = partnerId, .rightUserId = ApplicationContext::userId(), .isCouple = true};
  // The partner stands on the left unless the garden has isParent set. With partner 7 and player 9
  // the sides are 7 and 9 by default, and 9 and 7 when it is set.
  if (garden && garden->isParent) std::swap(pairing.leftUserId, pairing.rightUserId);
  co_await PairingDialogFactory::Create(pairing);
  // The reward dialog needs both a level of at least 1 and some item: level 2 with an empty list
  // ends here, and so does level 0 with items.
  if (emblemLevel < 1 || rewardItemList.empty()) co_return {};
  CoupleRewardDialogRequest reward;
  reward.shareUserName = shareUserName;
  reward.userItemList = ItemUtil::CreateUserItemInfo(rewardItemList);
  reward.emblemLevel = emblemLevel;
  co_await CoupleRewardDialogFactory::Create(reward);
  co_return {};
}

// Takes a callback for each answer, unlike the couple panel, because accepting here closes no
// windows and the chat that stays open has to be told.
void BuddyOfferPanel::Init(UserBuddyOfferInfo userBuddyOffer, bool isReceived, std::string shareUserName,
                           std::function<void()> onEndOKButtonAction, std::function<void()> onEndCancelButtonAction,
                           ApiErrorAction onErrorAction) {
  _onEndOKButtonAction = std::move(onEndOKButtonAction);
  _onEndCancelButtonAction = std::move(onEndCancelButtonAction);
  _onErrorAction = std::move(onErrorAction);
  _okButton.SetActive(isReceived);
  _cancelButton.SetActive(isReceived);
  if (isReceived) {
    _messageText.SetText(Text("[BUDDY_OFFERED_FROM]", shareUserName));
    OnTap(_okButton, [this, userBuddyOffer, shareUserName] { return Accept(userBuddyOffer, shareUserName); });
    OnTap(_cancelButton, [this, userBuddyOffer, shareUserName] { return Deny(userBuddyOffer, shareUserName); });
  } else {
    _messageText.SetText(Text("[WAITING_FOR_MESSAGE_TO_BUDDY_OFFER]"));
  }
  InitCommon(isReceived ? userBuddyOffer.shareUserId : userBuddyOffer.userId, isReceived, "[BUDDY_ACCEPT]",
             ConfigData::Instance().velmoraBuddyAcceptURL);
}

Observable<Unit> BuddyOfferPanel::Accept(UserBuddyOfferInfo offer, std::string shareUserName) {
  // A no leaves the offer pending, as nothing has been sent yet.
  if (!co_await Ask(Text("[BUDDY_OFFER_ACCEPT_CONFIRM_CONTENT]", shareUserName))) co_return {};
  co_await APIConnection::BuddyAccept(offer.shareUserId, "", _onErrorAction);
  LocalPrefsUtil::Badge::HgpRankingRank.Set(0);
  GardenManager::ActivateBadge(true);
  GardenManager::RefreshPairButton();
  MatchingUtil::UpdateMatchableReferenceDate();
  GardenManager::RefreshTopLeftButtonPosition();
  // Outside exclusive mode a new buddy brings the arrow button and the expanded pair button. A new
  // couple gets the opposite in OnAccept.
  if (!ApplicationContext::UserData().userOptionSettings.value().enableExclusiveMode) {
    GardenManager::ShowOnArrowButton();
    GardenManager::ExpandPairButton(true);
  }
  co_await Inform(Text("[BUDDY_OFFER_ACCEPT_CONTENT]", shareUserName));
  if (_onEndOKButtonAction) _onEndOKButtonAction();
  widget().Destroy();
  co_return {};
}

// Leaves the garden's buttons and the matching date alone, since a refusal forms no pair.
Observable<Unit> BuddyOfferPanel::Deny(UserBuddyOfferInfo offer, std::string shareUserName) {
  if (!co_await Ask(Text("[BUDDY_OFFER_DENY_CONFIRM_CONTENT]", shareUserName))) co_return {};
  co_await APIConnection::BuddyDeny(offer.shareUserId, "", _onErrorAction);
  co_await Inform(Text("[BUDDY_OFFER_DENIED_CONTENT]", shareUserName));
  if (_onEndCancelButtonAction) _onEndCancelButtonAction();
  widget().Destroy();
  co_return {};
}

void BuddyOrCoupleOfferPanel::Init(BuddyOrCoupleOfferPanelType type, bool isShowCoupleOfferButtonGrayOutPanel,
                                   bool isShowBuddyOfferButtonGrayOutPanel,
                                   std::function<void()> onClickCoupleOfferButtonAction,
                                   std::function<void()> onClickBuddyOfferButtonAction,
                                   std::function<void()> onClickCoupleOfferButtonGrayOutPanelAction,
                                   std::function<void()> onClickBuddyOfferButtonGrayOutPanelAction) {
  // A value outside the two known types falls through to an empty text.
  _text.SetText(type == BuddyOrCoupleOfferPanelType::CoupleOnly ? Text("[BUDDY_OR_COUPLE_OFFER_PANEL_CONTENT_1]")
                : type == BuddyOrCoupleOfferPanelType::BuddyOrCoupleOnly
                    ? Text("[BUDDY_OR_COUPLE_OFFER_PANEL_CONTENT_2]")
                    : "");
  // The other type does not switch this part on; it keeps the state it already has.
  if (type == BuddyOrCoupleOfferPanelType::CoupleOnly) _buddyOfferButtonBase.SetActive(false);
  _coupleOfferButtonGrayOutPanel.SetActive(isShowCoupleOfferButtonGrayOutPanel);
  _buddyOfferButtonGrayOutPanel.SetActive(isShowBuddyOfferButtonGrayOutPanel);
  // Lets the chat leave a callback out: calling an empty std::function would throw
  // std::bad_function_call.
  const auto call = [](std::function<void()> action) {
    return [action = std::move(action)] {
      if (action) action();
    };
  };
  OnTap(_coupleOfferButton, call(std::move(onClickCoupleOfferButtonAction)));
  OnTap(_buddyOfferButton, call(std::move(onClickBuddyOfferButtonAction)));
  // Listens to the clicks directly and not through OnTap, so the subscription has to be tied to
  // the panel here.
  _coupleOfferButtonGrayOutPanel.OnClick()
      .Subscribe(call(std::move(onClickCoupleOfferButtonGrayOutPanelAction)))
      .AddTo(bindings());
  _buddyOfferButtonGrayOutPanel.OnClick()
      .Subscribe(call(std::move(onClickBuddyOfferButtonGrayOutPanelAction)))
      .AddTo(bindings());
}

void BuddyOrCoupleOfferPanel::Init(BuddyOrCoupleOfferPanelType type, bool isShowCoupleOfferButtonGrayOutPanel,
                                   bool isShowBuddyOfferButtonGrayOutPanel, Actions actions) {
  const auto start = [](std::function<Observable<Unit>()> flow) -> std::function<void()> {
    // An empty flow must become an empty callback, which the other overload then skips. Wrapped
    // like the rest, it would pass that check and throw when called.
    if (!flow) return {};
    return [flow = std::move(flow)] { flow().Subscribe(); };
  };
  Init(type, isShowCoupleOfferButtonGrayOutPanel, isShowBuddyOfferButtonGrayOutPanel,
       start(std::move(actions.onClickCoupleOffer)), start(std::move(actions.onClickBuddyOffer)),
       start(std::move(actions.onClickCoupleGrayOut)), start(std::move(actions.onClickBuddyGrayOut)));
}

}  // namespace velmora
