// The chat's menu, which the window makes the first time it opens: its buttons, what they show, and the actions that
// open a dialog over the partner.
#pragma once

#include "features/chat/chat_offers.h"
#include "features/chat/chat_partner.h"
#include "features/profile/private_question_box_dialog.h"
#include "platform/ui/controls.h"
#include "ui/widgets/badges.h"

namespace velmora {

struct ChatMenu {
  explicit ChatMenu(const WidgetScript* owner) : script(owner) {}

  // The buttons show what they are at when the menu is made, and follow from then on.
  void ShowOffers(const ChatPartner& partner, const ChatOffers& offers) const;
  void ShowCoax(const ChatPartner& partner) const;

  const WidgetScript* script;
  Widget coupleOfferBase{script, "coupleOfferBase"};
  Button coupleOfferButton{script, "coupleOfferButton"};
  Button coupleOfferGrayOut{script, "coupleOfferGrayOut"};
  Widget coupleOfferLock{script, "coupleOfferLock"};
  Widget buddyOfferBase{script, "buddyOfferBase"};
  Button buddyOfferButton{script, "buddyOfferButton"};
  Button buddyOfferGrayOut{script, "buddyOfferGrayOut"};
  Widget buddyOfferLock{script, "buddyOfferLock"};
  Button coaxSendButton{script, "coaxSendButton"};
  Button coaxSendGrayOut{script, "coaxSendGrayOut"};
  ButtonWithBadge coaxReceiveButton{script, "coaxReceiveButton"};
  Button coaxReceiveGrayOut{script, "coaxReceiveGrayOut"};
  Button presentButton{script, "presentButton"};
  Button profileButton{script, "profileButton"};
  Button privateQuestionButton{script, "privateQuestionButton"};
  Button fashionButton{script, "fashionButton"};
  Button reportButton{script, "reportButton"};
  Button fontButton{script, "fontButton"};
  Widget replayCoupleEffectBase{script, "replayCoupleEffectBase"};
  Button replayCoupleEffectButton{script, "replayCoupleEffectButton"};
  Button gardenChangeButton{script, "gardenChangeButton"};
  Widget gardenChangeGrayOut{script, "gardenChangeGrayOut"};
  Button withdrawButton{script, "withdrawButton"};
  Widget readCheckTicketBase{script, "readCheckTicketBase"};
  Button readCheckTicketButton{script, "readCheckTicketButton"};
};

namespace ChatMenuActions {

// The partner's profile and private questions, at a tab and, if not 0, at one of them.
Observable<Unit> OpenProfile(const ChatPartner& partner, ProfileDialogTabType tab, int64_t focusProfileId = 0,
                             int64_t focusPrivateQuestionId = 0);
Observable<Unit> OpenFashionCheck(const ChatPartner& partner);
bool IsShowingPartnersGarden(const ChatPartner& partner);
// Goes to the shared garden, unless the partner has left the pair meanwhile.
Observable<Unit> ChangeGarden(const ChatPartner& partner);
Observable<Unit> OpenReportPage();

}  // namespace ChatMenuActions

}  // namespace velmora
