// The row of a shop item that gives a set of things, with its price and how often it can still be bought.
#pragma once

#include "features/shop/cells/shop_scroll_item.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

class PropertySetScrollItem : public ShopScrollItem {
 public:
  static constexpr auto kTemplate = "property_set_scroll_item";

  void CreateSetItem(std::vector<ItemMI> itemList);

  // The look of the choice to part without a present: the fixed texts in place of the goods and their limits.
  void SetPanelEmptyState(bool isEmpty);
  // The skip button in place of the price and its button, or the reverse.
  void ShowSkipButton(bool isShow) { widget().Set("showsSkipButton", isShow); }
  // The shorter panel of the empty state, or the panel of a set.
  void SetScrollItemPanelSize(bool isEmpty) { widget().Set("hasEmptyPanelSize", isEmpty); }
  // A hidden description gives its room to the strip of items below the name.
  void ShowDescriptionPanel(bool isShow) { _itemDescription.SetActive(isShow); }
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
