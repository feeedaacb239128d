// The panels over the chat that show a pending couple or buddy offer, or ask for a closer relation that an open quest
// of the garden needs.
#pragma once

#include <functional>
#include <string>

#include "server/api/api_error.h"
#include "server/records/user/pair.h"
#include "ui/framework/ui_script.h"

namespace velmora {

enum class BuddyOrCoupleOfferPanelType { CoupleOnly, BuddyOrCoupleOnly };

class CoupleOfferPanel : public UIScript {
 public:
  static constexpr auto kTemplate = "couple_offer_panel";

  // A received offer may be accepted or refused; `onEndNGButtonAction` follows a refusal.
  void Init(UserCoupleOfferInfo offer, bool isReceived, std::string shareUserName,
            std::function<void()> onEndNGButtonAction, ApiErrorAction onErrorAction);

 private:
  Observable<Unit> Accept();
  Observable<Unit> Refuse();

  UserCoupleOfferInfo _offer;
  std::function<void()> _onEndNGButtonAction;
  ApiErrorAction _onErrorAction;
  Label _messageText{this, "messageText"};
  Widget _buttons{this, "buttons"};
  Button _okButton{this, "okButton"};
  Button _ngButton{this, "ngButton"};
};

class BuddyOfferPanel : public UIScript {
 public:
  static constexpr auto kTemplate = "buddy_offer_panel";

  // A received offer is accepted or denied after a confirmation and its notice; the panel then goes.
  void Init(UserBuddyOfferInfo offer, bool isReceived, std::string shareUserName,
            std::function<void()> onEndOKButtonAction, std::function<void()> onEndCancelButtonAction,
            ApiErrorAction onErrorAction);

 private:
  Observable<Unit> Accept();
  Observable<Unit> Deny();

  UserBuddyOfferInfo _offer;
  std::string _shareUserName;
  std::function<void()> _onEndOKButtonAction;
  std::function<void()> _onEndCancelButtonAction;
  ApiErrorAction _onErrorAction;
  Label _messageText{this, "messageText"};
  Widget _buttons{this, "buttons"};
  Button _okButton{this, "okButton"};
  Button _ngButton{this, "ngButton"};
};

class BuddyOrCoupleOfferPanel : public UIScript {
 public:
  static constexpr auto kTemplate = "buddy_or_couple_offer_panel";

  struct Actions {
    std::function<Observable<Unit>()> onClickCoupleOffer;
    std::function<Observable<Unit>()> onClickBuddyOffer;
    std::function<Observable<Unit>()> onClickCoupleGrayOut;
    std::function<Observable<Unit>()> onClickBuddyGrayOut;
  };
  void Init(BuddyOrCoupleOfferPanelType type, bool isShowCoupleOfferButtonGrayOutPanel,
            bool isShowBuddyOfferButtonGrayOutPanel, Actions actions);

 private:
  Label _messageText{this, "messageText"};
  Button _coupleOfferButton{this, "coupleOfferButton"};
  Button _coupleOfferGrayOut{this, "coupleOfferGrayOut"};
  Widget _buddyOfferBase{this, "buddyOfferBase"};
  Button _buddyOfferButton{this, "buddyOfferButton"};
  Button _buddyOfferGrayOut{this, "buddyOfferGrayOut"};
};

}  // namespace velmora
