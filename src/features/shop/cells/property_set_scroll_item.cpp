/*
 * Fills a set's row with small item icons and switches the row to its empty look.
 */
#include "features/shop/cells/property_set_scroll_item.h"

#include "server/context/locale/text.h"

namespace velmora {

void PropertySetScrollItem::CreateSetItem(std::vector<ItemMI> itemList) {
  _itemList.Show(std::move(itemList), [](SmallIconItem& icon, const ItemMI& item) { icon.SetItem(item); });
  _itemList->ChangeScrollPositionEdge(false);
}

void PropertySetScrollItem::SetPanelEmptyState(bool isEmpty) {
  widget().Set("isEmpty", isEmpty);
  // Leaving the empty state restores no texts, so the caller must set name and description
  // afterwards.
  if (!isEmpty) return;
  // Fixed texts, the same in every language.
  SetName("プレゼントを贈らない");
  SetDescription("プレゼントを贈らずにフレンドを解消します");
}

}  // namespace velmora
