// One entry of the picturebook's grid: its icon in the colour of how far it is known, a frame that fills with the
// stages claimed, the best stage reached, and a button that claims what is cleared.
#pragma once

#include <functional>

#include "records/user/progress.h"
#include "ui/cells/icon_item.h"
#include "ui/cells/scroll_item.h"

namespace velmora {

class PicturebookItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "picturebook_item";

  IconItemWithBadge& iconItemWithBadge() { return *_icon; }
  // Where claimed rewards start their flight.
  const Button& receiveBonusButtonRT() const { return _receiveBonusButton; }

  void SetGrayOutImage(bool isOn);
  // The frame and the mark of the entry's claimed stages.
  void SetCompletedStatus(int count);
  // A slot of the sheet whose entry is still to come.
  void ShowUnpublishedText();
  // The best stage that the entry has reached; nothing without a record.
  void SetBonusImage(const UserPicturebookStatusInfo* userPicturebookStatus);
  // Shown while the entry has cleared stages to claim.
  void ShowReceiveBonusButton(bool isShow);
  void SetOnClickReceiveBonusButtonAction(std::function<void()> callbackAction);

 private:
  Child<IconItemWithBadge> _icon{this, "iconItem"};
  Widget _grayFrameImage{this, "grayFrameImage"};
  Widget _iconImageGrayOutImage{this, "iconImageGrayOutImage"};
  Widget _unPublishedText{this, "unPublishedText"};
  // One seal for each number of claimed stages, none first.
  static constexpr std::string_view kCompletedSprites[] = {
      "Icon/picturebook_completed_0", "Icon/picturebook_completed_1", "Icon/picturebook_completed_2",
      "Icon/picturebook_completed_3", "Icon/picturebook_completed_4", "Icon/picturebook_completed_5"};
  Image _completedStatusImage{this, "completedStatusImage"};
  Button _receiveBonusButton{this, "receiveBonusButton"};
  std::function<void()> _onClickReceiveBonus;
  Subscription _receiveBonusBinding;
};

}  // namespace velmora
