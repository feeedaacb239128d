/*
 * Builds icon paths as IconImage, a folder that starts with its own slash or is empty, and an id.
 * The ItemType overload only picks the IconItemType and hands over to the other.
 */
#include "services/util/item_icon.h"

#include "base/enum.h"
#include "base/format.h"
#include "rules/item_kinds.h"
#include "server/context/application_context.h"
#include "services/util/text_util.h"

namespace velmora::ItemUtil {

namespace {

std::string IconFolder(IconItemType iconType) {
  switch (iconType) {
    case IconItemType::Obje: return "";
    case IconItemType::AvatarEquipment: return "/Avatar";
    case IconItemType::Stamp: return "/[LANGUAGE_FOLDER_NAME]/Stamp";
    case IconItemType::Battle:
      return "/Battle/" + TextUtil::GetOppositeGender(ApplicationContext::UserData().userDetail.value().gender);
    default: return IsDefined(iconType) ? "/" + EnumName(iconType) : "";
  }
}

}  // namespace

std::string GetIconImagePath(IconItemType iconType, int64_t itemId) {
  const bool hasOneIcon = iconType == IconItemType::Currency || iconType == IconItemType::GachaTicket;
  return Format("IconImage{0}/{1}", IconFolder(iconType), hasOneIcon ? 1 : itemId);
}

std::string GetIconImagePath(ItemType itemType, int64_t itemId) {
  const bool hasKindIcon = ItemKinds::Of(itemType).hasKindIcon;
  // The cast relies on the shared numbering. Without a kind icon, Currency takes over and the id
  // is then replaced by 1: itemId 57 gives IconImage/Currency/1.
  return GetIconImagePath(hasKindIcon ? static_cast<IconItemType>(itemType) : IconItemType::Currency, itemId);
}

}  // namespace velmora::ItemUtil
