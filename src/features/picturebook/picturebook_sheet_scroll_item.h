// The sheet cells of the picturebook: a plain sheet by its title, a brand sheet by its brand's picture and a gacha
// box's sub-sheet by its banner. Cells of one list are selected one at a time; a contest screen uses the plain cell
// for its own selected state too.
#pragma once

#include "ui/cells/scroll_item.h"
#include "ui/widgets/badges.h"

namespace velmora {

class PicturebookSheetScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "picturebook_sheet_scroll_item";

  void SetSelectionState(bool isSelected) { _toggle.SetOn(isSelected); }
  bool IsSelected() const { return _toggle.IsOn(); }
  // The sheet's badge, which the list gives its predicate.
  ToggleWithValueAndBadge& badgeButton() { return _toggle; }

 protected:
  // The cell itself: the template makes the cells of one list a group, so that one is selected at a time.
  ToggleWithValueAndBadge _toggle{this, "button"};
};

class PicturebookSheetForAvatarEquipmentScrollItem : public PicturebookSheetScrollItem {
 public:
  static constexpr auto kTemplate = "picturebook_sheet_for_avatar_equipment_scroll_item";

  // A brand without a picture leaves the one shown.
  void SetImage(int64_t brandId);

 private:
  Image _brandImage{this, "brandImage", Presence::Optional};
};

class PicturebookSubSheetForAvatarEquipmentScrollItem : public PicturebookSheetScrollItem {
 public:
  static constexpr auto kTemplate = "picturebook_sub_sheet_for_avatar_equipment_scroll_item";

  // A box without a banner leaves the one shown.
  void SetImage(int64_t bannerId);

 private:
  Image _bannerImage{this, "bannerImage", Presence::Optional};
};

}  // namespace velmora
