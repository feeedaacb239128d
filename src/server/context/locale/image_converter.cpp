/*
 * Resolves the widget's `key` to an address when the script awakes, and sets the picture only if
 * one was found.
 */
#include "server/context/locale/image_converter.h"

#include "server/context/locale/addressable_asset_util.h"

namespace velmora {

void ImageConverter::Awake() {
  const std::string address = AddressableAssetUtil::GetSpriteAddress(widget().GetString("key"));
  if (!address.empty()) Image(widget()).SetPicture(address);
}

}  // namespace velmora
