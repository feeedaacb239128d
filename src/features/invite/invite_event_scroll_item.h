// One invitation event in the list: its picture, words and how long it runs.
#pragma once

#include "master/tables/campaign.h"
#include "ui/cells/scroll_item.h"

namespace velmora {

class InviteEventScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "invite_event_scroll_item";

  void SetIcon(InviteEventType type) const;
  void SetHoldingPeriodText(DateTime endDate) const;

 private:
  Image _iconImage{this, "iconImage"};
  Label _holdingPeriodText{this, "holdingPeriodText"};
};

}  // namespace velmora
