// Rows that add a part or two to the usual one.
#pragma once

#include "master/enums/avatar.h"
#include "ui/cells/scroll_item.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

class ButtonWideScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "button_wide_scroll_item";

  void ShowCompleteStamp(bool isShow) { _completeStampImage.SetActive(isShow); }

 private:
  Widget _completeStampImage{this, "completeStampImage"};
};

// A line of a reward list.
class CommonReceiveScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "common_receive_scroll_item";

  void ShowBonusBalloon(bool isShow) { _bonusBalloon.SetActive(isShow); }

 private:
  Widget _bonusBalloon{this, "bonusBalloon"};
};

// As tall as its text, so it belongs in a column, not in a recycling list.
class FlexibleScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "flexible_scroll_item";

  void SetText(std::string_view text) { _text.SetText(text); }

 private:
  Label _text{this, "text"};
};

// As tall as its description.
class ItemDetailScrollItem : public ScrollItem {
 public:
  // An empty text hides the line.
  void SetExpirationDateText(std::string_view text) { _expirationDateText.SetText(text); }

 private:
  Label _expirationDateText{this, "expirationDateText"};
};

class SmallScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "small_scroll_item";

  void SetCategoryImage(std::string_view address) { _categoryImage.SetPicture(address); }

 private:
  Image _categoryImage{this, "categoryImage"};
};

// A picture that is tapped as a whole, for a grid.
class StampScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "stamp_scroll_item";
};

// A row to tick.
class ToggleScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "toggle_scroll_item";

  // Drops the action, which belongs to the entry that the cell showed before: call this first.
  void SetIsOn(bool isOn);
  // Is given the current value, then every change.
  template <class Action>
  void SetOnValueChangedAction(Action action) {
    _change.Bind(_toggle, ToggleExtension::OnValueChangedIntentAsObservable(_toggle, ToggleType::Single),
                 std::move(action));
  }

 private:
  Toggle _toggle{this, "toggle"};
  ClickBinding _change;
};

// A saved set of fertilizers.
class FertilizerMySetScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "fertilizer_my_set_scroll_item";

  void SetItemList(std::vector<ItemMI> itemList);
  template <class Action>
  void SetOnClickEditAction(Action action) {
    _editClick.Bind(_editButton, std::move(action));
  }

 private:
  RecyclingList<SmallIconItem> _itemList{this, "itemList"};
  Button _editButton{this, "editButton"};
  ClickBinding _editClick;
};

// One item that is about to be bought or traded for.
class BigScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "big_scroll_item";

  void SetHeaderIcon(AvatarEquipmentType type);
  // Shows the row of stars, each on up to the grade: a grade of 0 shows them all off.
  void SetGrade(int grade) {
    widget().Set("grade", grade);
    widget().Set("isGradeShown", true);
  }
  void SetBrandImage(int64_t brandId);
  // A price in points, which have no icon.
  void SetCostText(std::string_view text);

 private:
  Image _headerIconImage{this, "headerIconImage"};
  Image _brandImage{this, "brandImage"};
};

}  // namespace velmora
