// The panels that the chat with a partner lays over itself while an offer is pending between the two, or while one
// can be made. The chat makes them with UIManager::CreateContent under its own part and gives them its callbacks.
#pragma once

#include <functional>
#include <string>

#include "records/user/pair.h"
#include "server/api/api_error.h"
#include "ui/framework/ui_script.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

VELMORA_ENUM(BuddyOrCoupleOfferPanelType, int32_t, CoupleOnly = 0, BuddyOrCoupleOnly = 1);

// What both offer panels show: the two users, the arrow from the one who asked, and the explanation.
class OfferPanelBase : public UIScript {
 protected:
  // Fills the common parts; gives the partner's id.
  int64_t InitCommon(int64_t partnerId, bool isReceived, const char* infoTitleKey, const std::string& infoPath);

  Button _okButton{this, "okButton"};
  Button _infoButton{this, "infoButton"};
  Widget _arrowImage{this, "arrowImage"};
  Label _messageText{this, "messageText"};
  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnailIcon"};
  Child<ThumbnailIconButton> _shareUserThumbnailIcon{this, "shareUserThumbnailIcon"};
};

class CoupleOfferPanel : public OfferPanelBase {
 public:
  static constexpr auto kTemplate = "couple_offer_panel";
  static constexpr float kCoupleOfferPanelHeight = 470;
  static constexpr float kCoupleOfferPanelReceivedHeight = 614;

  // `onEndNGButtonAction` runs after a refusal has been told; `onErrorAction` after a refused answer.
  void Init(UserCoupleOfferInfo userCoupleOffer, bool isReceived, std::string shareUserName,
            std::function<void()> onEndNGButtonAction, ApiErrorAction onErrorAction);
  // What follows an acceptance: the scene, the pairing dialog as a couple and the emblem's reward. It outlives the
  // panel and the chat.
  static Observable<Unit> OnAccept(UserCoupleOfferInfo userCoupleOffer, int emblemLevel,
                                   std::vector<ItemMI> rewardItemList, std::string shareUserName);
  void SetPanelRect(bool isReceived);

 private:
  Observable<Unit> Accept(UserCoupleOfferInfo offer, std::string shareUserName);
  Observable<Unit> Deny(UserCoupleOfferInfo offer, std::string shareUserName);

  Widget _panelRect{this, "panelRect"};
  Button _ngButton{this, "ngButton"};
  Widget _cautionTextPanel{this, "cautionTextPanel"};
  std::function<void()> _onEndNGButtonAction;
  ApiErrorAction _onErrorAction;
};

class BuddyOfferPanel : public OfferPanelBase {
 public:
  static constexpr auto kTemplate = "buddy_offer_panel";

  void Init(UserBuddyOfferInfo userBuddyOffer, bool isReceived, std::string shareUserName,
            std::function<void()> onEndOKButtonAction, std::function<void()> onEndCancelButtonAction,
            ApiErrorAction onErrorAction);

 private:
  Observable<Unit> Accept(UserBuddyOfferInfo offer, std::string shareUserName);
  Observable<Unit> Deny(UserBuddyOfferInfo offer, std::string shareUserName);

  Button _cancelButton{this, "cancelButton"};
  std::function<void()> _onEndOKButtonAction;
  std::function<void()> _onEndCancelButtonAction;
  ApiErrorAction _onErrorAction;
};

class BuddyOrCoupleOfferPanel : public UIScript {
 public:
  static constexpr auto kTemplate = "buddy_or_couple_offer_panel";

  // The grey covers take every tap, however quick, so that the chat can say why an offer cannot be made.
  void Init(BuddyOrCoupleOfferPanelType type, bool isShowCoupleOfferButtonGrayOutPanel,
            bool isShowBuddyOfferButtonGrayOutPanel, std::function<void()> onClickCoupleOfferButtonAction,
            std::function<void()> onClickBuddyOfferButtonAction,
            std::function<void()> onClickCoupleOfferButtonGrayOutPanelAction,
            std::function<void()> onClickBuddyOfferButtonGrayOutPanelAction);
  // The same with flows, each started on its tap.
  struct Actions {
    std::function<Observable<Unit>()> onClickCoupleOffer;
    std::function<Observable<Unit>()> onClickBuddyOffer;
    std::function<Observable<Unit>()> onClickCoupleGrayOut;
    std::function<Observable<Unit>()> onClickBuddyGrayOut;
  };
  void Init(BuddyOrCoupleOfferPanelType type, bool isShowCoupleOfferButtonGrayOutPanel,
            bool isShowBuddyOfferButtonGrayOutPanel, Actions actions);

 private:
  Button _coupleOfferButton{this, "coupleOfferButton"};
  Button _buddyOfferButton{this, "buddyOfferButton"};
  Button _coupleOfferButtonGrayOutPanel{this, "coupleOfferButtonGrayOutPanel"};
  Button _buddyOfferButtonGrayOutPanel{this, "buddyOfferButtonGrayOutPanel"};
  Widget _buddyOfferButtonBase{this, "buddyOfferButtonBase"};
  Label _text{this, "text"};
};

}  // namespace velmora
