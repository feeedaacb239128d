// A milestone of a collection event: the first reward of each track, with whether it is due, taken or still ahead.
#pragma once

#include "features/collection_event/collection_event_home_dialog.h"
#include "ui/cells/icon_item.h"
#include "ui/cells/scroll_item.h"

namespace velmora {

class MilestoneRewardScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "milestone_reward_scroll_item";

  // A locked reward is one of the royal track that the milestone lacks: the normal reward stands in, greyed.
  void SetMilestoneRewardIcon(const ItemMI& reward, MilestoneRewardState state, bool isRoyal, bool isLocked) const {
    MediumLongIconItem& icon = isRoyal ? *_royalItemIcon : *_normalItemIcon;
    icon.SetItem(reward);
    icon.ShowPlusImage(state == MilestoneRewardState::CanReceive && !isLocked);
    icon.ShowCompleteStamp(state == MilestoneRewardState::Received && !isLocked);
    icon.ShowGrayOutPanel(state == MilestoneRewardState::NotReceived);
    icon.SetSelectionState(isLocked);
  }

  template <class Action, class RoyalAction>
  void SetOnClickMilestoneRewardIconAction(Action onClick, RoyalAction onClickRoyal) {
    _normalItemIcon->SetOnClickAction(std::move(onClick));
    _royalItemIcon->SetOnClickAction(std::move(onClickRoyal));
  }
  void SetRoyalItemIconGrayoutImageRaycastTarget(bool isRaycastTarget) const {
    _royalItemIconGrayoutImage.Set("clickable", !isRaycastTarget);
  }

 private:
  Child<MediumLongIconItem> _normalItemIcon{this, "normalItemIcon"};
  Child<MediumLongIconItem> _royalItemIcon{this, "royalItemIcon"};
  Widget _royalItemIconGrayoutImage{this, "royalItemIconGrayoutImage"};
};

}  // namespace velmora
