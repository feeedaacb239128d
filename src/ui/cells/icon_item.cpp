/*
 * Draws an item by resolving its type and id to a picture address and by writing its rarity and
 * quality as values on the widget. The SetIconImage overloads build an address and pass it to the
 * one that takes an address, where its sprite is looked up. Counts take another path: SetNum and
 * SetRequireNum each store a number, and DrawNum writes the text from both. An icon keeps what it
 * was last given, so code that shows another item must replace or clear the picture, rarity,
 * quality and count.
 */
#include "ui/cells/icon_item.h"

#include "base/format.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "rules/heartplot.h"
#include "rules/item.h"
#include "rules/item_kinds.h"
#include "rules/obje_growth.h"
#include "server/context/application_context.h"
#include "server/context/locale/addressable_asset_util.h"

namespace velmora {
namespace {

constexpr int kFirstBuild = 1;

template <class Row>
RarityType RarityOfRow(int64_t id) {
  // An id without a master row gives None, so the caller needs no check of its own.
  const Row* row = GetMasterOf<Row>().Get(id);
  return row ? row->rarity : RarityType::None;
}

RarityType RarityOf(const UserItemInfo& userItem) {
  // Only crops and materials take a rarity from their master row. The other kinds are named
  // instead of caught by a default, which lets a compiler warning point here when a kind is added.
  switch (userItem.itemType()) {
    case ItemType::Crop: return RarityOfRow<CropMB>(userItem.itemId());
    case ItemType::Material: return RarityOfRow<MaterialMB>(userItem.itemId());
    case ItemType::Currency:
    case ItemType::Property:
    case ItemType::Seed:
    case ItemType::Fertilizer:
    case ItemType::Obje:
    case ItemType::AvatarEquipment:
    case ItemType::GachaTicket:
    case ItemType::Stamp:
    case ItemType::Ribbon:
    case ItemType::VoteTicket:
    case ItemType::RoyalPass: break;
  }
  return RarityType::None;
}

QualityType QualityOf(const UserItemInfo& userItem) {
  // Quality belongs to the user's own crop record, not to the master row, so the class of the
  // record decides here and not its item type.
  const auto* crop = dynamic_cast<const UserCropInfo*>(&userItem);
  return crop ? crop->quality : QualityType::None;
}

std::string ObjeAddress(int64_t objeId, int build) {
  return Format("IconImage/Obje/{0}/Icon/{1}", objeId, ObjeUtil::GetBuildStr(build));
}

std::string PropertyAddress(PropertyType property) {
  // A property that has a color in the current garden is drawn as a heart of that color, any other
  // with its own icon. The garden is read at the call, so an icon drawn earlier does not follow a
  // change of garden.
  const GardenColorType color =
      ItemUtil::GetGardenColorType(ApplicationContext::UserData(), property, ApplicationContext::currentUserGardenId());
  return color == GardenColorType::None
             ? ItemUtil::GetIconImagePath(IconItemType::Property, static_cast<int64_t>(property))
             : ItemUtil::GetIconImagePath(IconItemType::Heart, static_cast<int64_t>(color));
}

}  // namespace

void IconItem::SetIcon(const UserItemInfo& userItem, bool disableRarityAndQuality) {
  // The picture of an obje depends on its build, which only this record carries. By type and id
  // alone it would be drawn at its first build.
  if (const auto* obje = dynamic_cast<const UserObjeInfo*>(&userItem)) {
    SetIconImage(*obje, obje->build);
  } else {
    SetIconImage(userItem.itemType(), userItem.itemId());
  }
  SetRarity(disableRarityAndQuality ? RarityType::None : RarityOf(userItem));
  SetQuality(disableRarityAndQuality ? QualityType::None : QualityOf(userItem));
}

void IconItem::SetItem(const UserItemInfo& userItem) {
  SetIcon(userItem);
  SetNum(userItem.num);
}

void IconItem::SetIcon(const ItemMI& item, bool disableRarityAndQuality) {
  if (const UserItemPtr userItem = ItemUtil::CreateUserItemInfo(item))
    return SetIcon(*userItem, disableRarityAndQuality);
  // Without a record there is no rarity or quality to read, so whatever the last item left is
  // cleared. This must come before the picture is set, because SetEmpty blanks the picture too.
  SetEmpty();
  SetIconImage(item.itemType, item.itemId);
}

void IconItem::SetItem(const ItemMI& item) {
  // Tested before anything is drawn, because SetNum would show the count again beside an empty
  // picture.
  if (ItemKinds::Of(item.itemType).picture == ItemPicture::None) return SetEmpty();
  SetIcon(item);
  SetNum(item.num);
}

void IconItem::SetEmpty() {
  _iconImage.SetPicture("");
  SetRarity(RarityType::None);
  SetQuality(QualityType::None);
  ShowNumText(false);
}

IconItem& IconItem::CopyFrom(const IconItem& source) {
  name = source.name;
  description = source.description;
  _num = source._num;
  // The text is copied as it stands and not redrawn from the number, since SetNumText may have put
  // something other than a count there.
  _itemNumText.SetText(source._itemNumText.GetText());
  ShowNumText(source._itemNumText.IsActive());
  _iconImage.SetPicture(source.GetIconImageSprite());
  widget().Set("rarity", source.widget().GetInt("rarity"));
  widget().Set("quality", source.widget().GetString("quality"));
  widget().Set("shadowless", source.widget().GetBool("shadowless"));
  return *this;
}

void IconItem::SetIconImage(std::string_view address) {
  const std::string found = AddressableAssetUtil::GetSpriteAddress(address);
  if (!found.empty()) _iconImage.SetPicture(found);
}

void IconItem::SetIconImage(IconItemType iconItemType, int64_t itemId) {
  SetIconImage(ItemUtil::GetIconImagePath(iconItemType, itemId));
}

void IconItem::SetIconImage(ItemType itemType, int64_t itemId) {
  // The table of kinds decides how an id is read: as an item id, as a property, as an obje, or not
  // at all for a fixed picture.
  const ItemKind& kind = ItemKinds::Of(itemType);
  switch (kind.picture) {
    case ItemPicture::KindIcon: return SetIconImage(ItemUtil::GetIconImagePath(itemType, itemId));
    case ItemPicture::GardenHeart: return SetIconImage(PropertyAddress(static_cast<PropertyType>(itemId)));
    case ItemPicture::ObjeFirstBuild: return SetIconImage(ObjeAddress(itemId, kFirstBuild));
    case ItemPicture::Fixed: return SetIconImage(kind.pictureAddress);
    case ItemPicture::None: return _iconImage.SetPicture("");
  }
}

void IconItem::SetIconImage(const UserObjeInfo& userObje, int build) {
  SetIconImage(ObjeAddress(userObje.objeId, build));
}

void IconItem::SetHeartIconImage(int64_t userGardenId, bool isIsland) {
  const UserGardenInfo* garden = GardenUtil::FindGarden(ApplicationContext::UserData(), userGardenId);
  // An unknown garden leaves the icon as it was.
  if (!garden) return;
  const PropertyType property = PropertyTypeExtends::GetRequiredPropertyTypeToTaskClear(garden->gardenId, isIsland);
  // A heart is drawn in the garden's own color, so the property id alone would not be enough to
  // pick its picture.
  if (PropertyTypeExtends::IsHeart(property))
    return SetIconImage(IconItemType::Heart, static_cast<int64_t>(garden->color));
  SetIconImage(IconItemType::Property, static_cast<int64_t>(property));
}

void IconItem::SetIconColor(IconImageColor color) {
  // White keeps the picture as it is and gray darkens it to 0.55. Any other color gives level 0
  // with alpha still 1, an opaque black tint.
  const float level = color == IconImageColor::White ? 1 : color == IconImageColor::Gray ? 0.55f : 0;
  _iconImage.SetTint({level, level, level, 1});
}

void IconItem::SetRarity(RarityType rarity) {
  // A value that is not a correct rarity is written as 0, the same as no rarity.
  widget().Set("rarity", RarityTypeExtends::IsCorrectRarity(rarity) ? static_cast<int>(rarity) : 0);
}

std::string QualityMark(QualityType quality) {
  // Relies on the order of the enum: a value past Max() has no mark and gives an empty string.
  return quality <= QualityTypeExtends::Max() ? std::string(EnumName(quality)) : std::string();
}

void IconItem::SetQuality(QualityType quality) { widget().Set("quality", QualityMark(quality)); }

void IconItem::SetNum(int num) {
  ShowNumText(true);
  _num = num;
  DrawNum();
}

// Redraws the text but does not show it if it is hidden; SetNum does that.
void IconItem::SetRequireNum(int requiredNum) {
  _requiredNum = requiredNum;
  DrawNum();
}

// Whether the number shows is left as it was: a count shows it, and an empty text draws nothing.
void IconItem::SetNumText(std::string_view text) { _itemNumText.SetText(text); }

void IconItem::DrawNum() {
  // The required count stays until it is set again: after SetRequireNum(5), SetNum(4) draws "4/5",
  // and SetRequireNum(0) then turns it into "x4".
  SetNumText(_requiredNum < 1 ? Format("x{0}", _num) : Format("{0}/{1}", _num, _requiredNum));
}

Observable<Unit> IconItem::Clicks(bool isUseSelected) {
  _button.SetActive(true);
  // The tick is set on the way to the subscriber, so the bound action already finds the toggle on.
  // The lambda holds its own copy of the toggle and does not refer to the icon.
  return ButtonExtension::OnClickIntentAsObservable(_button).Do([toggle = _toggle, isUseSelected] {
    if (isUseSelected) toggle.SetOn(true);
  });
}

void StampCategoryScrollItem::SetIconImage(int64_t stampCategoryId) {
  // An id of 0 or less leaves the picture alone. This method hides the base overloads of the same
  // name, hence the qualified call.
  if (stampCategoryId > 0) IconItem::SetIconImage(IconItemType::StampCategory, stampCategoryId);
}

}  // namespace velmora
