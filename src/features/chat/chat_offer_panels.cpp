/*
 * Fills the offer panels and carries the player's answer to the server. Each Init is given the
 * offer or the state to show together with callbacks, and wires the buttons; a tap then runs
 * Accept, Refuse or Deny as a coroutine that asks the player, calls the API and reports back
 * through a callback. The panels change no chat state themselves: that is left to the callbacks,
 * which run before a panel destroys its own widget.
 */
#include "features/chat/chat_offer_panels.h"

#include "context/locale/text.h"
#include "features/couple/couple_offer_message_dialog.h"
#include "features/matching/offer_flows.h"
#include "server/api/endpoints/buddy.h"
#include "server/api/endpoints/couple.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

// An offer that the player sent only shows its text: the buttons are hidden and no tap is wired,
// so Accept and Refuse run for received offers alone.
void CoupleOfferPanel::Init(UserCoupleOfferInfo offer, bool isReceived, std::string shareUserName,
                            std::function<void()> onEndNGButtonAction, ApiErrorAction onErrorAction) {
  _offer = std::move(offer);
  _onEndNGButtonAction = std::move(onEndNGButtonAction);
  _onErrorAction = std::move(onErrorAction);
  _messageText.SetText(Text(isReceived ? "[CHAT_COUPLE_OFFER_RECEIVED]" : "[CHAT_COUPLE_OFFER_SENT]", shareUserName));
  _buttons.SetActive(isReceived);
  if (!isReceived) return;
  OnTap(_okButton, [this] { return Accept(); });
  OnTap(_ngButton, [this] { return Refuse(); });
}

Observable<Unit> CoupleOfferPanel::Accept() {
  const auto answer = co_await CoupleOfferMessageDialogFactory::Create(
      {.isReceived = true, .isAccept = true, .message = _offer.message, .shareUserId = _offer.shareUserId});
  // No message means that the player did not go through with the answer. Nothing is sent then, and
  // the panel stays so that the buttons can be used again.
  if (!answer.message) co_return {};
  co_await APIConnection::CoupleAccept(_offer.shareUserId, *answer.message, _onErrorAction);
  co_await MatchingUtil::PlayCoupleOfferEffectObservable(CoupleOfferEffectType::OK, _offer.shareUserId,
                                                         *answer.message);
  co_return {};
}

Observable<Unit> CoupleOfferPanel::Refuse() {
  const auto answer = co_await CoupleOfferMessageDialogFactory::Create(
      {.isReceived = true, .isAccept = false, .message = _offer.message, .shareUserId = _offer.shareUserId});
  if (!answer.message) co_return {};
  co_await APIConnection::CoupleDeny(_offer.shareUserId, *answer.message, _onErrorAction);
  // The exchange empties the member, so the callback runs at most once. Destroy comes last because
  // the steps before it still use the panel's members.
  if (const auto action = std::exchange(_onEndNGButtonAction, {})) action();
  widget().Destroy();
  co_return {};
}

// Unlike the couple panel this one stores the partner's name, since the confirmations and notices
// that open later show it again. As there, only a received offer gets buttons.
void BuddyOfferPanel::Init(UserBuddyOfferInfo offer, bool isReceived, std::string shareUserName,
                           std::function<void()> onEndOKButtonAction, std::function<void()> onEndCancelButtonAction,
                           ApiErrorAction onErrorAction) {
  _offer = std::move(offer);
  _shareUserName = std::move(shareUserName);
  _onEndOKButtonAction = std::move(onEndOKButtonAction);
  _onEndCancelButtonAction = std::move(onEndCancelButtonAction);
  _onErrorAction = std::move(onErrorAction);
  _messageText.SetText(isReceived ? Text("[CHAT_BUDDY_OFFER_RECEIVED]", _shareUserName)
                                  : Text("[WAITING_FOR_MESSAGE_TO_BUDDY_OFFER]", _shareUserName));
  _buttons.SetActive(isReceived);
  if (!isReceived) return;
  OnTap(_okButton, [this] { return Accept(); });
  OnTap(_ngButton, [this] { return Deny(); });
}

// Anything but a yes leaves the offer unanswered and the panel in place.
Observable<Unit> BuddyOfferPanel::Accept() {
  if (!(co_await CommonDialogFactory::CreateConfirm(Text("[CHAT_BUDDY_ACCEPT_CONFIRM]", _shareUserName))).IsYes()) {
    co_return {};
  }
  co_await APIConnection::BuddyAccept(_offer.shareUserId, "", _onErrorAction);
  co_await CommonDialogFactory::CreateInformation(Text("[CHAT_BUDDY_ACCEPTED_CONTENT]", _shareUserName),
                                                  Text("[CHAT_BUDDY_ACCEPTED]"));
  // This runs after the notice, so the owner of the panel goes on counting the offer as pending
  // until the notice is done.
  if (const auto action = std::exchange(_onEndOKButtonAction, {})) action();
  widget().Destroy();
  co_return {};
}

// Takes the same steps as Accept, but ends in the cancel callback, so the owner can tell the two
// answers apart.
Observable<Unit> BuddyOfferPanel::Deny() {
  if (!(co_await CommonDialogFactory::CreateConfirm(Text("[CHAT_BUDDY_DENY_CONFIRM]", _shareUserName))).IsYes()) {
    co_return {};
  }
  co_await APIConnection::BuddyDeny(_offer.shareUserId, "", _onErrorAction);
  co_await CommonDialogFactory::CreateInformation(Text("[CHAT_BUDDY_DENIED_CONTENT]", _shareUserName));
  if (const auto action = std::exchange(_onEndCancelButtonAction, {})) action();
  widget().Destroy();
  co_return {};
}

// CoupleOnly hides the buddy offer and changes the text. The grey-outs are set once from the flags
// given here, so a later change of the offers needs a new panel.
void BuddyOrCoupleOfferPanel::Init(BuddyOrCoupleOfferPanelType type, bool isShowCoupleOfferButtonGrayOutPanel,
                                   bool isShowBuddyOfferButtonGrayOutPanel, Actions actions) {
  const bool isBuddyShown = type == BuddyOrCoupleOfferPanelType::BuddyOrCoupleOnly;
  _messageText.SetText(Text(isBuddyShown ? "[IS_BUDDY_OR_COUPLE_ONLY_CONTENT]" : "[IS_COUPLE_ONLY_CONTENT]"));
  _buddyOfferBase.SetActive(isBuddyShown);
  _coupleOfferGrayOut.SetActive(isShowCoupleOfferButtonGrayOutPanel);
  _buddyOfferGrayOut.SetActive(isShowBuddyOfferButtonGrayOutPanel);
  OnTap(_coupleOfferButton, actions.onClickCoupleOffer);
  // The grey-out handlers below copy their action into the lambda, because `actions` ends with
  // this call while the taps come later; bindings() holds the subscriptions.
  OnTap(_buddyOfferButton, actions.onClickBuddyOffer);
  // The grey-outs answer every tap.
  _coupleOfferGrayOut.OnClick()
      .Subscribe([action = actions.onClickCoupleGrayOut] { action().Subscribe(); })
      .AddTo(bindings());
  _buddyOfferGrayOut.OnClick()
      .Subscribe([action = actions.onClickBuddyGrayOut] { action().Subscribe(); })
      .AddTo(bindings());
}

}  // namespace velmora
