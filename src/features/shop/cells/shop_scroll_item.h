// The rows of goods for sale. Parts that a template lacks are skipped.
#pragma once

#include "rules/shop.h"
#include "ui/cells/scroll_item.h"

namespace velmora {

class ShopScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "shop_scroll_item";

  void SetShopItemIcon(const ShopItemMB& shopItem);
  // Both are hidden for goods without a limit.
  void SetLimitTimesPanel(ShopItemLimitType limitType, int limitTimes);
  void SetBuyableTimesPanel(const ShopItemMB& shopItem, const ShopUtil::PurchaseHistory& history);

  // These grey out only the button.
  void SetGrayOutPanel(bool isShow) { _button.SetInteractable(!isShow); }
  void SetGrayOutPanel(const ShopItemMB& shopItem, const ShopUtil::PurchaseHistory& history);

  void ShowVipUpBalloon(bool isShow) { _vipUpBalloon.SetActive(isShow); }
  void ShowBadge(bool isShow) { _badge.SetActive(isShow); }

  // Counts an offer down, and greys the button out at its end.
  void SetTimer(DateTime endTime);
  void DisposeTimer() { _timer.Dispose(); }
  void ShowTimer(bool isShow) { _timerText.SetActive(isShow); }

 private:
  void UpdateTimer(DateTime endTime);

  Label _limitTimesText{this, "limitTimesText", Presence::Optional};
  Label _buyableTimesText{this, "buyableTimesText", Presence::Optional};
  Label _timerText{this, "timerText", Presence::Optional};
  Widget _vipUpBalloon{this, "vipUpBalloon", Presence::Optional};
  Widget _badge{this, "badge", Presence::Optional};
  Subscription _timer;
};

// Currency, with a big picture.
class PropertyScrollItem : public ShopScrollItem {
 public:
  static constexpr auto kTemplate = "property_scroll_item";

  void SetBigShopItemIcon(const ShopItemMB& shopItem);
  // The description lies over the big picture of an achievement pack, a little seen through.
  void SetDescriptionPanelAlpha(float alpha) { _itemDescription.Set("opacity", alpha); }
};

// A purchase whose price rises through the day.
class PropertyBigScrollItem : public PropertyScrollItem {
 public:
  void SetBuyPanel(int buyCount, int maxValue);
  void SetActive(bool isOn) { SetGrayOutPanel(!isOn); }
  void SetIcon(RisingPurchaseTableGroupType groupType);

 protected:
  Label _todayBuyCountText{this, "todayBuyCountText"};
};

// Either that or plain goods, in one list.
class ShopRisingPurchaseScrollItem : public PropertyBigScrollItem {
 public:
  static constexpr auto kTemplate = "shop_rising_purchase_scroll_item";

  void SetUI(bool isRisingPurchase);

 private:
  Label _cautionText{this, "cautionText"};
};

class BuyGachaTicketScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "buy_gacha_ticket_scroll_item";

  void SetMyNumText(std::string_view text) { _myNumText.SetText(text); }
  void SetShareUserNumText(std::string_view text) { _shareUserNumText.SetText(text); }

 private:
  Label _myNumText{this, "myNumText"};
  Label _shareUserNumText{this, "shareUserNumText"};
};

}  // namespace velmora
