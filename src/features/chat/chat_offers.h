// Where the couple and buddy offers between the player and the partner of an open chat stand, the panel above the
// chat that shows them, and the menu's ways to offer.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/observable.h"
#include "features/chat/chat_partner.h"
#include "features/couple/offer_panels.h"
#include "platform/ui/widget.h"
#include "ui/framework/script_part.h"

namespace velmora {

class ChatOffers : public ScriptPart {
 public:
  // `onChange` tells the menu to show the offers' buttons again.
  ChatOffers(const WidgetScript* window, ChatPartner& partner, std::function<void()> onChange);
  // Takes where the offers stood when the window was opened.
  void Open();

  // The menu's buttons.
  bool IsLockedCoupleOffer() const;
  bool IsLockedBuddyOffer() const;
  bool IsShowCoupleOfferButtonGrayOutPanel() const { return IsShowGrayOut(IsLockedCoupleOffer()); }
  bool IsShowBuddyOfferButtonGrayOutPanel() const { return IsShowGrayOut(IsLockedBuddyOffer()); }

  // What the partner offered or answered meanwhile, shown as a chat opened now would show it.
  Observable<Unit> Reload();
  void RefreshPanel();

  Observable<Unit> OnClickCoupleOffer();
  Observable<Unit> OnClickBuddyOffer();
  // Why an offer cannot be made now.
  Observable<Unit> OnClickCoupleGrayOut();
  Observable<Unit> OnClickBuddyGrayOut();

 private:
  bool IsAnyOfferPending() const;
  bool IsShowGrayOut(bool isLocked) const;
  std::optional<BuddyOrCoupleOfferPanelType> NeededRelation() const;
  void DestroyPanels();
  void ShowCouplePanel();
  void ShowBuddyPanel();

  ChatPartner& _partner;
  std::function<void()> _onChange;
  Widget _panelRoot;
  // An offer answered in the panel: another may be made, and the received one waits no more.
  template <class Offer>
  void ForgetAnswered(bool& canOffer, std::optional<Offer>& received) {
    canOffer = true;
    received.reset();
    _onChange();
  }

  struct Standing {
    std::optional<UserCoupleOfferInfo> sentCouple;
    std::optional<UserCoupleOfferInfo> receivedCouple;
    bool canCouple = false;
    std::optional<UserBuddyOfferInfo> sentBuddy;
    std::optional<UserBuddyOfferInfo> receivedBuddy;
    bool canBuddy = false;
  };
  Standing _standing;
};

// Shows a message of the chat's menu.
Observable<Unit> ShowChatMenuMessage(std::string content, std::string title);
Observable<Unit> ShowChatMenuMessage(std::string content);

}  // namespace velmora
