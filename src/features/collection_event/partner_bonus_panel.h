// What the partner of a shared garden adds to an event's bonus, beside both faces. The collection event and the vote
// event show it on their bonus tabs, for a pair only.
#pragma once

#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {

class PartnerBonusPanel : public WidgetScript {
 public:
  // Without a partner the panel stays hidden. The shares are percentages, shown with one decimal.
  void Show(int64_t partnerId, float firstShare, float secondShare) const;

 private:
  Child<ThumbnailIconButton> _myThumbnailIconButton{this, "myThumbnailIconButton"};
  Child<ThumbnailIconButton> _shareUserThumbnailIconButton{this, "shareUserThumbnailIconButton"};
  Label _firstShareText{this, "firstShareText"};
  Label _secondShareText{this, "secondShareText"};
};

}  // namespace velmora
