/*
 * Fills the row of a shop item that gives a set. The two limit texts are blanked rather than
 * skipped for goods without a limit, since a reused row would otherwise keep the text of earlier
 * goods.
 */
#include "features/shop/property_set_scroll_item.h"

#include <algorithm>

#include "util/locale/text.h"
#include "util/text_util.h"

namespace velmora {

void PropertySetScrollItem::CreateSetItem(std::vector<ItemMI> itemList) {
  _itemList.Show(std::move(itemList), [](SmallIconItem& icon, const ItemMI& item) { icon.SetItem(item); });
  _itemList->ChangeScrollPositionEdge(true);
}

void PropertySetScrollItem::SetLimitTimesPanel(ShopItemLimitType limitType, int limitTimes) {
  _limitTimesText.SetText(limitType == ShopItemLimitType::None ? "" : TextUtil::GetLimitTimes(limitType, limitTimes));
}

void PropertySetScrollItem::SetBuyableTimesPanel(const ShopItemMB& shopItem, const ShopUtil::PurchaseHistory& history) {
  // Stops at 0 if more purchases are recorded than the limit allows: a limit of 3 leaves 2 after
  // one purchase and 0 after five.
  const int64_t timesLeft = std::max<int64_t>(0, shopItem.limitTimes - ShopUtil::GetPurchasedNum(shopItem, history));
  _buyableTimesText.SetText(shopItem.limitType == ShopItemLimitType::None ? "" : Text("[TIMES]", timesLeft));
}

void PropertySetScrollItem::SetPanelEmptyState(bool isEmpty) {
  widget().Set("isEmpty", isEmpty);
  // Turning the state off leaves the name and description alone, so the caller has to set those of
  // the goods.
  if (!isEmpty) return;
  SetName(Text("[PAIR_WITHDRAWN_NO_PRESENT]"));
  SetDescription(Text("[PAIR_WITHDRAWN_NO_PRESENT_DESCRIPTION]"));
}

}  // namespace velmora
