/*
 * Fills one banner cell of a gacha list and builds the addresses of the large and small banners.
 * SetImage goes from the banner's id to its address, then to the picture and its size.
 */
#include "features/gacha/gacha_banner_scroll_item.h"

#include "platform/graphics/pictures.h"
#include "server/context/locale/addressable_asset_util.h"
#include "server/context/locale/text.h"

namespace velmora {
namespace {

// With the size "Sub" and the id 12, the path ends in Gacha/Sub/12, below the folder of the
// current language.
std::string BannerAddress(std::string_view size, int64_t bannerId) {
  return AddressableAssetUtil::GetSpriteAddress(
      Format("Image/Banner/{0}/Gacha/{1}/{2}", AddressableAssetUtil::kLanguageFolderName, size, bannerId));
}

}  // namespace

// A picture without a positive width and height leaves the image's earlier size in place, rather
// than collapsing it to nothing.
void SizeToPicture(const Image& image, std::string_view address) {
  const Vec2 size = Pictures::SizeOf(address);
  if (size.x <= 0 || size.y <= 0) return;
  image.Set("implicitWidth", size.x);
  image.Set("implicitHeight", size.y);
}

std::string GachaMainBannerAddress(int64_t bannerId) { return BannerAddress("Main", bannerId); }
std::string GachaSubBannerAddress(int64_t bannerId) { return BannerAddress("Sub", bannerId); }

void GachaBannerScrollItem::SetImage(int64_t bannerId) {
  _currentBannerId = bannerId;
  const std::string address = GachaSubBannerAddress(bannerId);
  // Pictures are found at once, so a recycled cell never receives the banner of the box it showed before.
  if (address.empty()) return;
  SetBannerSprite(address);
  if (_bannerImage) SizeToPicture(_bannerImage, address);
}

void GachaBannerScrollItem::SetBannerSprite(std::string_view address) const {
  if (_bannerImage) _bannerImage.SetPicture(address);
}

void GachaBannerScrollItem::ShowGrayoutButton(bool isShow, int vipLevel) const {
  _grayoutButton.SetActive(isShow);
  _grayoutText.SetText(Text("[OPEN_IN_VIP_LEVEL]", vipLevel));
}

}  // namespace velmora
