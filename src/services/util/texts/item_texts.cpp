/*
 * Words items, shop limits, deck names and prices for display. The item overloads all lead to the
 * one that takes a type and an id, which asks the `ItemKinds` entry of that type, so no kind of
 * item is told apart here. The other functions are independent conversions that keep no state.
 */
#include "base/strings.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "services/util/texts/row_name.h"

namespace velmora::TextUtil {

NameAndDescription GetItemNameAndDescription(ItemType itemType, int64_t itemId) {
  return ItemKinds::Of(itemType).words(itemId);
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
  // Built before the switch because five cases use it; `ForEachUsers` shows it bare, with no
  // period or scope in front.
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
  // A tag id below 1 means no tag, and the deck then takes its name from its number.
  return deck.avatarDeckTagId < 1 ? RowName<AvatarDeckMB>(deck.deckNo) : RowName<AvatarDeckTagMB>(deck.avatarDeckTagId);
}

std::string ReplaceYenMarkSize(std::string_view text, int size) {
  // Full-width signs become half-width first, so that the outer pass wraps both kinds. A second
  // call on the result would wrap the signs again.
  return Replace(Replace(text, "￥", "¥"), "¥", Format("<size={0}>¥</size>", size));
}

Color GetColorFromHex(std::string_view hex) { return Color::Parse(hex).value_or(Color{0, 0, 0, 0}); }

}  // namespace velmora::TextUtil
