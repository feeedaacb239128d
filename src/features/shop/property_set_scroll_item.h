// The row of a shop item that gives a set of things, with its price and how often it can still be bought.
#pragma once

#include "rules/shop.h"
#include "ui/cells/scroll_item.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

class PropertySetScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "property_set_scroll_item";

  void CreateSetItem(std::vector<ItemMI> itemList);
  // Both are hidden for goods without a limit.
  void SetLimitTimesPanel(ShopItemLimitType limitType, int limitTimes);
  void SetBuyableTimesPanel(const ShopItemMB& shopItem, const ShopUtil::PurchaseHistory& history);

  // The look of the choice to part without a present: a skip button in place of the goods and their price.
  void SetPanelEmptyState(bool isEmpty);
  template <class Action>
  void SetOnNoItemButtonClickAction(Action action) {
    _skipClick.Bind(_skipButton, std::move(action));
  }

 private:
  RecyclingList<SmallIconItem> _itemList{this, "itemList"};
  Label _limitTimesText{this, "limitTimesText"};
  Label _buyableTimesText{this, "buyableTimesText"};
  Button _skipButton{this, "skipButton"};
  ClickBinding _skipClick;
};

}  // namespace velmora
