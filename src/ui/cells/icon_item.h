// The icon of an item, or of anything else that has one, on an `ItemIcon` block.
#pragma once

#include <string>

#include "records/user/item.h"
#include "services/util/item_icon.h"
#include "ui/framework/ui_script.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/click_binding.h"

namespace velmora {

// The mark of a quality, its letters, as its picture shows them; none for a value without a mark (None).
std::string QualityMark(QualityType quality);

class IconItem : public UIScript {
 public:
  static constexpr auto kTemplate = "icon_item";

  // The picture, rarity and quality.
  void SetIcon(const UserItemInfo& userItem, bool disableRarityAndQuality = false);
  // Also of a kind that has no record, such as a vote ticket; a kind that this app does not know shows nothing.
  void SetIcon(const ItemMI& item, bool disableRarityAndQuality = false);
  // Those and the count.
  void SetItem(const UserItemInfo& userItem);
  void SetItem(const ItemMI& item);
  void SetEmpty();
  // Also the background, shaded or flat.
  IconItem& CopyFrom(const IconItem& source);
  // A flat background, without the shade at its foot, for an icon that stands alone in a detail area.
  void SetShadowNoneBackgroundSprite() { widget().Set("shadowless", true); }

  // A picture that does not exist leaves the icon with the one it had.
  void SetIconImage(std::string_view address);
  void SetIconImage(IconItemType iconItemType, int64_t itemId);
  void SetIconImage(ItemType itemType, int64_t itemId);
  void SetIconImage(const UserObjeInfo& userObje, int build);
  // What the tasks of that garden cost.
  void SetHeartIconImage(int64_t userGardenId, bool isIsland);
  std::string GetIconImageSprite() const { return _iconImage.Address(); }
  void SetIconColor(IconImageColor color);
  void SetRarity(RarityType rarity);
  void SetQuality(QualityType quality);

  // "x3", or "3/5" once a count is required.
  void SetNum(int num);
  void SetRequireNum(int requiredNum);
  void SetNumText(std::string_view text);
  void ShowNumText(bool isShow) { _itemNumText.SetActive(isShow); }
  int num() const { return _num; }

  // Until it is given an action, an icon leaves its taps to what lies beneath.
  template <class Action>
  void SetOnClickAction(Action action, bool isUseSelected = false) {
    _click.Bind(_button, Clicks(isUseSelected), std::move(action));
  }
  template <class Action>
  void SetOnHoldAction(Action action) {
    _button.SetActive(true);
    _hold.Bind(_button, ButtonExtension::OnHoldAsObservable(_button), std::move(action));
  }
  void SetSelectionState(bool isSelected) { _toggle.SetOn(isSelected); }
  const Button& button() const { return _button; }

  // For the row that ScrollItem::InitFrom fills.
  std::string name;
  std::string description;

 private:
  Observable<Unit> Clicks(bool isUseSelected);
  void DrawNum();

  Image _iconImage{this, "iconImage"};
  Label _itemNumText{this, "iconNumText"};
  Button _button{this, "iconButton"};
  Toggle _toggle{this, "iconToggle"};
  ClickBinding _click;
  ClickBinding _hold;
  int _num = 0;
  int _requiredNum = 0;
};

class SmallIconItem : public IconItem {
 public:
  static constexpr auto kTemplate = "small_icon_item";
};

class IconItemWithBadge : public IconItem, public BadgeHolder {
 public:
  static constexpr auto kTemplate = "icon_item_with_badge";

  IconItemWithBadge() : BadgeHolder(widget()) {}
};

// A slot to fill, such as that of a quest.
class MediumLongIconItem : public IconItem {
 public:
  static constexpr auto kTemplate = "medium_long_icon_item";

  void ShowGrayOutPanel(bool isShow) { _grayOutPanel.SetActive(isShow); }
  void ShowPlusImage(bool isShow) { _plusImage.SetActive(isShow); }
  void ShowCompleteStamp(bool isShow) { _completeStamp.SetActive(isShow); }

 private:
  Widget _grayOutPanel{this, "grayOutPanel"};
  Widget _plusImage{this, "plusImage"};
  Widget _completeStamp{this, "completeStamp"};
};

// A tab of the stamp picker.
class StampCategoryScrollItem : public IconItem {
 public:
  static constexpr auto kTemplate = "stamp_category_scroll_item";

  void SetIconImage(int64_t stampCategoryId);
  void SetHistoryIconImage() { IconItem::SetIconImage("Icon/clock"); }
  void SetShopButtonIconImage() { IconItem::SetIconImage("Icon/shop"); }
};

// For the developer tools.
class TestIconItem : public IconItem {
 public:
  static constexpr auto kTemplate = "test_icon_item";

  void SetIndexString(std::string_view text) { _indexText.SetText(text); }
  void SetMainText(std::string_view text) { _mainText.SetText(text); }

 private:
  Label _indexText{this, "indexText"};
  Label _mainText{this, "mainText"};
};

}  // namespace velmora
