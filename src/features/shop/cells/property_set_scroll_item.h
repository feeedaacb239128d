// The row of a shop item that gives a set of things, with its price and how often it can still be bought.
#pragma once

#include "features/shop/cells/shop_scroll_item.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

class PropertySetScrollItem : public ShopScrollItem {
 public:
  static constexpr auto kTemplate = "property_set_scroll_item";

  void CreateSetItem(std::vector<ItemMI> itemList);

  // The look of the choice to part without a present: a skip button in place of the goods and their price.
  void SetPanelEmptyState(bool isEmpty);
  template <class Action>
  void SetOnNoItemButtonClickAction(Action action) {
    _skipClick.Bind(_skipButton, std::move(action));
  }

 private:
  RecyclingList<SmallIconItem> _itemList{this, "itemList"};
  Button _skipButton{this, "skipButton"};
  ClickBinding _skipClick;
};

}  // namespace velmora
