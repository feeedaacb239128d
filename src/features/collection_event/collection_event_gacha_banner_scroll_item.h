// A gacha box of an event by its banner, with a mark on the one that is selected. The collection event's bonus detail
// and the contests' screens list their boxes with it.
#pragma once

#include "features/gacha/gacha_banner_scroll_item.h"

namespace velmora {

class CollectionEventGachaBannerScrollItem : public GachaBannerScrollItem {
 public:
  static constexpr auto kTemplate = "collection_event_gacha_banner_scroll_item";

  void ShowSelectedMark(bool isShow) const {
    if (_selectedMark) _selectedMark.SetActive(isShow);
  }
  bool IsSelectedMarkShown() const { return _selectedMark && _selectedMark.IsActive(); }

 private:
  Widget _selectedMark{this, "selectedMark", Presence::Optional};
};

}  // namespace velmora
