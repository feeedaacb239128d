// One gacha box in a list, by its small banner, veiled while the player's VIP level is too low for it. The gacha window
// lists its boxes with it, and other screens that offer a box reuse it.
#pragma once

#include <cstdint>

#include "ui/cells/scroll_item.h"
#include "ui/widgets/click_binding.h"

namespace velmora {

class GachaBannerScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "gacha_banner_scroll_item";

  // A banner that cannot be found leaves the picture that the cell showed before.
  void SetImage(int64_t bannerId);
  void SetBannerSprite(std::string_view address) const;
  void ShowGrayoutButton(bool isShow, int vipLevel) const;

  // The veil takes the taps while it is shown; the action may return a flow.
  template <class Action>
  void SetOnClickGrayoutButtonAction(Action action) {
    _onClickGrayoutButton.Bind(_grayoutButton, std::move(action), {.isPlayAnimation = false});
  }

  int64_t currentBannerId() const { return _currentBannerId; }

 private:
  Image _bannerImage{this, "bannerImage", Presence::Optional};
  Button _grayoutButton{this, "grayoutButton"};
  Label _grayoutText{this, "grayoutText"};
  ClickBinding _onClickGrayoutButton;
  int64_t _currentBannerId = 0;
};

// Gives a picture the size of the one at the address, where its template leaves the size to it. A banner is drawn at
// the size that it is shown.
void SizeToPicture(const Image& image, std::string_view address);

// Where a box's banners are: the large one of the window and the small one of lists.
std::string GachaMainBannerAddress(int64_t bannerId);
std::string GachaSubBannerAddress(int64_t bannerId);

}  // namespace velmora
