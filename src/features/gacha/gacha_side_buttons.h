// The buttons beside the gacha's panel: the bonus of the spot, the catalogue of the box, its item details, the trade of
// its points, its page outside the app, the VIP ranks and the revival of past boxes, each shown on the tabs it serves.
#pragma once

#include <functional>
#include <memory>

#include "features/gacha/gacha_box_panel.h"
#include "features/gacha/gacha_state.h"
#include "ui/framework/script_part.h"
#include "ui/items/harvest_basket_item.h"
#include "ui/widgets/badges.h"

namespace velmora {

class GachaSideButtons : public ScriptPart {
 public:
  // What the buttons ask of the window.
  struct Hooks {
    // Puts up the bar of what the tab shown draws with.
    std::function<void()> setProperty;
    std::function<void()> refreshPanel;
    std::function<void()> activateBadges;
    // Whether the spot of the tab shown has a bonus left to take.
    std::function<bool()> hasBonus;
    // Keeps the window from setting its box again while a dialog over it comes and goes.
    std::function<void(bool)> holdShowing;
  };

  GachaSideButtons(const WidgetScript* window, GachaState& state, const GachaBoxPanel& panel, Hooks hooks);

  // `onTap(button, action)` binds a tap on the window's terms.
  template <class OnTap>
  void BindTaps(OnTap&& onTap) {
    onTap(_loginBonusButton, [this] { return TakeSpotBonus(); });
    onTap(_catalogButton, [this] { return OpenCatalog(); });
    onTap(_itemDetailButton, [this] { return OpenItemDetail(); });
    onTap(_tradeButton, [this] { return OpenTrade(); });
    onTap(_externalLinkButton, [this] { OpenExternalLink(); });
    onTap(_vipButton, [this] { return OpenVip(); });
    onTap(_gachaRevivalButton, [this] { return OpenRevival(); });
  }

  // Once the window stands over the garden: the basket that a bonus flies into, and how a bonus is told.
  void Init(const Widget& window);
  ButtonWithBadge& loginBonusButton() { return _loginBonusButton; }
  const ButtonWithBadge& loginBonusButton() const { return _loginBonusButton; }
  // Which buttons the tab shows, for its box.
  void ShowFor(int tab, const GachaBoxInfo& box) const;
  void ShowBonusLeft() const;

 private:
  Observable<Unit> TakeSpotBonus();
  Observable<Unit> OpenCatalog();
  Observable<Unit> OpenItemDetail();
  Observable<Unit> OpenTrade();
  void OpenExternalLink() const;
  Observable<Unit> OpenVip();
  Observable<Unit> OpenRevival();

  GachaState& _state;
  const GachaBoxPanel& _panel;
  Hooks _hooks;

  ButtonWithBadge _loginBonusButton;
  Widget _loginBonusButtonPanel;
  Widget _loginBonusButtonGrayoutPanel;
  Button _catalogButton;
  Button _itemDetailButton;
  Button _tradeButton;
  Button _externalLinkButton;
  Button _vipButton;
  Widget _vipButtonPanel;
  Button _gachaRevivalButton;
  Widget _gachaRevivalButtonPanel;

  std::shared_ptr<HarvestBasketItem> _harvestBasket;
  bool _isPlayingTutorial = false;
  bool _isSkipRewardDialog = false;
};

}  // namespace velmora
