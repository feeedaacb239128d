/*
 * Holds the longer setters of the special rows. They mostly swap a picture or a list, and clear
 * what the row showed before when there is nothing to put in its place.
 */
#include "ui/cells/scroll_items.h"

#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "server/context/locale/addressable_asset_util.h"

namespace velmora {

void ToggleScrollItem::SetIsOn(bool isOn) {
  // Unbound before the toggle is set, or the action of the previous entry would hear this change
  // as if the user had made it.
  _change.Unbind();
  _toggle.SetOn(isOn);
}

void FertilizerMySetScrollItem::SetItemList(std::vector<ItemMI> itemList) {
  _itemList.Show(std::move(itemList), [](IconItem& icon, const ItemMI& item) { icon.SetItem(item); });
  _itemList->ChangeScrollPositionEdge(false);
}

void BigScrollItem::SetHeaderIcon(AvatarEquipmentType type) {
  // The first item of a type stands for it.
  const AvatarEquipmentMB* first =
      GetMasterOf<AvatarEquipmentMB>().Find([type](const AvatarEquipmentMB& row) { return row.type == type; });
  // A type without any item clears the picture.
  _headerIconImage.SetPicture(first ? ItemUtil::GetIconImagePath(IconItemType::AvatarEquipment, first->id) : "");
}

void BigScrollItem::SetBrandImage(int64_t brandId) {
  _brandImage.SetPicture(AddressableAssetUtil::GetSpriteAddress(Format("IconImage/Brand/{0}", brandId)));
}

void BigScrollItem::SetCostText(std::string_view text) {
  _cost.SetText(text);
  // The price label also carries the currency picture, so one left by SetCost has to be removed.
  Image(_cost).SetPicture("");
  ShowCostPanelImage(true);
}

}  // namespace velmora
