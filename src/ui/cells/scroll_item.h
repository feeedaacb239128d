// The usual list row: an icon, texts, a price and a button. An `ItemRow` block has all of these and shows those that
// are set; in any other template the parts that are missing are skipped.
#pragma once

#include "master/enums/shop.h"
#include "ui/cells/generic_item.h"
#include "ui/cells/icon_item.h"

namespace velmora {

std::string CurrencyIconAddress(ShopItemCurrencyType currencyType);

class ScrollItem : public GenericItemUIScript {
 public:
  static constexpr auto kTemplate = "scroll_item";

  // The icon, name, description and count.
  void SetItem(const UserItemInfo& userItem);
  void InitFrom(const IconItem& icon);
  IconItem& iconItem() const { return *_iconItem; }

  // The action may return a flow.
  template <class Action>
  void SetOnClickAction(Action action) {
    _button.SetActive(true);
    _click.Bind(_button, std::move(action));
  }
  void SetButtonText(std::string_view text) { _button.SetText(text); }
  const Button& button() const { return _button; }
  // Where the icon stands on the canvas, and a place there for the button: a row that shows no icon may put its
  // button in the icon's stead.
  Vec2 GetIconItemPosition() const;
  void SetButtonPosition(Vec2 canvasPosition) const;

  void SetCost(ShopItemCurrencyType currencyType, int cost);
  void ShowCostPanelImage(bool isShow) { _cost.SetActive(isShow); }
  void SetHarvestDurationText(int64_t seedId);
  void ShowHarvestDurationPanel(bool isShow) { _harvestDurationText.SetActive(isShow); }
  void SetGrayOutPanel(bool isShow) { _grayOutPanel.SetActive(isShow); }

 protected:
  Button _button{this, "button", Presence::Optional};
  Child<IconItem> _iconItem{this, "iconItem", Presence::Optional};
  // An `Amount`.
  Label _cost{this, "cost", Presence::Optional};
  Label _harvestDurationText{this, "harvestDurationText", Presence::Optional};
  Widget _grayOutPanel{this, "grayOutPanel", Presence::Optional};

 private:
  ClickBinding _click;
};

}  // namespace velmora
