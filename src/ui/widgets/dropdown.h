// A stack of buttons that unfolds from its selected one, on a `DropdownBox` block.
#pragma once

#include <functional>

#include "master/enums/item.h"
#include "platform/tween/tween.h"
#include "ui/framework/ui_script.h"

namespace velmora {

// The base of an item's script; the item's root is a `TapArea`, named "dropdownItem" unless its block names it.
class DropdownItemBase : public UIScript {};

class Dropdown : public UIScript {
 public:
  static constexpr int kUnselectedIndex = -1;
  static constexpr float kAnimationTime = 0.15f;

  // Makes the items from the block's `item`, and ends closed.
  template <class Item = DropdownItemBase>
  void Init(int maxDataNum, int selectedIndex, std::function<void(int index)> onSelected,
            std::type_identity_t<std::function<void(int index, bool isSelected, Item& item)>> onUpdateItem) {
    Clear();
    for (int index = 0; index < maxDataNum; ++index) {
      const Widget item = widget().InstantiateProperty("item", _itemParent);
      NameItem(item);
      _itemList.push_back(item.Add<Item>());
    }
    _onUpdateItem = [onUpdateItem](int index, bool isSelected, DropdownItemBase& item) {
      onUpdateItem(index, isSelected, static_cast<Item&>(item));
    };
    Start(selectedIndex, std::move(onSelected));
  }

  void Open();
  void Close(float animationTime = kAnimationTime);
  void UpdateSelectedIndex(int selectedIndex);
  void Clear();

 private:
  void OnDestroy() override { Clear(); }
  static void NameItem(const Widget& item);
  void Start(int selectedIndex, std::function<void(int)> onSelected);
  void OnTapItem(int index);
  void DrawItems();
  void ShowItems();
  bool UsesForegroundItem() const { return widget().GetBool("usesForegroundItem"); }

  Button _backgroundButton{this, "backgroundButton"};
  Button _foregroundButton{this, "foregroundButton"};
  Widget _itemParent{this, "dropdownItemParent"};
  std::vector<std::shared_ptr<DropdownItemBase>> _itemList;
  std::function<void(int)> _onSelected;
  std::function<void(int, bool, DropdownItemBase&)> _onUpdateItem;
  Tween _slide;
  int _selectedIndex = kUnselectedIndex;
  bool _isOpen = false;
};

// The mark that sorts an item among the favourites. Choosing it again takes it off.
class ItemFavoriteTypeDropdown : public UIScript {
 public:
  static constexpr auto kTemplate = "item_favorite_type_dropdown";

  void Init(bool isShow, ItemFavoriteType selected, bool isHigh, std::function<void(ItemFavoriteType)> onSelected);
  void RefreshUI(bool isShow, ItemFavoriteType selected, bool isHigh);

 private:
  Child<Dropdown> _dropdown{this, "dropdown"};
};

}  // namespace velmora
