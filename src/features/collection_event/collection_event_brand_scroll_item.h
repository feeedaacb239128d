// A brand whose pieces raise a collection event's points, by its emblem.
#pragma once

#include "avatar/ui/avatar_equipment_cells.h"
#include "ui/cells/scroll_item.h"

namespace velmora {

class CollectionEventBrandScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "collection_event_brand_scroll_item";

  void SetImage(int64_t brandId) const {
    if (_brandImage) _brandImage.SetPicture(AvatarBrandIconAddress(brandId));
  }

 private:
  Image _brandImage{this, "brandImage", Presence::Optional};
};

}  // namespace velmora
