/*
 * Turns a brand or banner id into an asset address and puts that picture on the cell, through one
 * helper that both cells share.
 */
#include "features/picturebook/picturebook_sheet_scroll_item.h"

#include "server/context/locale/addressable_asset_util.h"

namespace velmora {
namespace {

void SetPictureIfThere(const Image& image, const std::string& address) {
  const std::string valid = AddressableAssetUtil::GetSpriteAddress(address);
  // Both images are bound as optional, so the handle is tested before it is used.
  if (image && !valid.empty()) image.SetPicture(valid);
}

}  // namespace

void PicturebookSheetForAvatarEquipmentScrollItem::SetImage(int64_t brandId) {
  SetPictureIfThere(_brandImage, Format("IconImage/Brand/{0}", brandId));
}

void PicturebookSubSheetForAvatarEquipmentScrollItem::SetImage(int64_t bannerId) {
  SetPictureIfThere(_bannerImage,
                    Format("Image/Banner/{0}/Gacha/Sub/{1}", AddressableAssetUtil::kLanguageFolderName, bannerId));
}

}  // namespace velmora
