#include "base/strings.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "master/tables/obje.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "services/util/texts/row_name.h"

namespace velmora::TextUtil {

namespace {

template <class Row>
NameAndDescription Describe(int64_t id) {
  const Row* row = GetMasterOf<Row>().Get(id);
  return row ? NameAndDescription{row->name(), row->description()} : NameAndDescription{};
}

}  // namespace

NameAndDescription GetItemNameAndDescription(ItemType itemType, int64_t itemId) {
  switch (itemType) {
    case ItemType::Currency: return {.name = Text("[ORB]")};
    case ItemType::Property: return {.name = PropertyTypeExtends::Name(static_cast<PropertyType>(itemId))};
    case ItemType::Seed: return Describe<SeedMB>(itemId);
    case ItemType::Crop: return Describe<CropMB>(itemId);
    case ItemType::Fertilizer: return Describe<FertilizerMB>(itemId);
    case ItemType::Obje: return Describe<ObjeMB>(itemId);
    case ItemType::Material: return Describe<MaterialMB>(itemId);
    case ItemType::AvatarEquipment: return {.name = RowName<AvatarEquipmentMB>(itemId)};
    case ItemType::GachaTicket: return {.name = Text("[GACHA_TICKET]")};
    case ItemType::Stamp: return {.name = RowName<StampMB>(itemId)};
    case ItemType::Ribbon: return {.name = RowName<RibbonMB>(itemId)};
    default: return {};
  }
}

NameAndDescription GetItemNameAndDescription(const ItemMI& item) {
  return GetItemNameAndDescription(item.itemType, item.itemId);
}

NameAndDescription GetItemNameAndDescription(const UserItemInfo& userItem) {
  return GetItemNameAndDescription(userItem.itemType(), userItem.itemId());
}

std::string GetItemName(ItemType itemType, int64_t itemId) { return GetItemNameAndDescription(itemType, itemId).name; }
std::string GetItemName(const ItemMI& item) { return GetItemNameAndDescription(item).name; }
std::string GetItemName(const UserItemInfo& userItem) { return GetItemNameAndDescription(userItem).name; }

std::string GetLimitTimes(ShopItemLimitType limitType, int limitTimes) {
  const std::string times = Text("[LIMIT_TIMES]", limitTimes);
  switch (limitType) {
    case ShopItemLimitType::InADay: return Text("[IN_A_DAY]") + times;
    case ShopItemLimitType::InAWeek: return Text("[IN_A_WEEK]") + times;
    case ShopItemLimitType::InAMonth: return Text("[IN_A_MONTH]") + times;
    case ShopItemLimitType::ForEachUserGardens: return Text("[FOR_EACH_USER_GARDENS]") + times;
    case ShopItemLimitType::ForEachUsers: return times;
    default: return "";
  }
}

std::string GetDeckTagName(const UserAvatarDeckInfo& deck) {
  return deck.avatarDeckTagId < 1 ? RowName<AvatarDeckMB>(deck.deckNo) : RowName<AvatarDeckTagMB>(deck.avatarDeckTagId);
}

std::string ReplaceYenMarkSize(std::string_view text, int size) {
  return Replace(Replace(text, "￥", "¥"), "¥", Format("<size={0}>¥</size>", size));
}

Color GetColorFromHex(std::string_view hex) { return Color::Parse(hex).value_or(Color{0, 0, 0, 0}); }

}  // namespace velmora::TextUtil
