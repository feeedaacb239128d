/*
 * Slides a stack of items apart and together again, and reports the one picked. Init clears the
 * old items, makes new ones and has Start bind the taps; a tap opens a closed stack or picks from
 * an open one, which redraws the items and closes it. ShowItems derives from `_isOpen` and
 * `_selectedIndex` which items are active, and `_slide` holds the one running animation, killed
 * before the next begins. The favourites dropdown lays its four marks over this, index 0 being
 * enum value 1.
 */
#include "ui/widgets/dropdown.h"

#include <array>

namespace velmora {
namespace {

// In the order of ItemFavoriteType, from Spade on.
constexpr std::array kFavoriteIcons{"Icon/spade", "Icon/heart", "Icon/diamond", "Icon/club"};
constexpr Vec2 kHighPosition{-452, 367};
constexpr Vec2 kLowPosition{-452, 241};

// A value of 0 becomes -1, which is the dropdown's kUnselectedIndex.
int IndexOf(ItemFavoriteType type) { return static_cast<int>(type) - 1; }

}  // namespace

// An item is a control like any other, and is found as one.
void Dropdown::NameItem(const Widget& item) {
  if (item.Name().empty()) item.SetName("dropdownItem");
}

void Dropdown::Start(int selectedIndex, std::function<void(int)> onSelected) {
  _onSelected = std::move(onSelected);
  OnTap(_backgroundButton, [this] { Close(); }, {.isPlayAnimation = false});
  OnTap(_foregroundButton, [this] { Open(); });
  for (int index = 0; index < std::ssize(_itemList); ++index) {
    OnTap(Button(_itemList[index]->widget()), [this, index] { OnTapItem(index); });
  }
  // Draws through `_onUpdateItem`, which Init therefore sets before it calls Start.
  UpdateSelectedIndex(selectedIndex);
}

void Dropdown::Clear() {
  // Killed first, as the slide moves the items destroyed below and calls ShowItems when it
  // completes.
  _slide.Kill();
  bindings().Clear();
  for (const auto& item : std::exchange(_itemList, {})) item->widget().Destroy();
  _onSelected = nullptr;
  _onUpdateItem = nullptr;
  _isOpen = false;
  widget().Set("isOpen", false);
}

void Dropdown::OnTapItem(int index) {
  // Closed, the stack shows at most its selected item, so a tap on that one means to open it.
  if (!_isOpen) return Open();
  // Where the foreground button is in use, tapping the selected item 2 again reports -1; elsewhere
  // it reports 2 once more.
  _selectedIndex = UsesForegroundItem() && index == _selectedIndex ? kUnselectedIndex : index;
  // A copy, as the callback may build the dropdown anew.
  if (const auto onSelected = _onSelected) onSelected(_selectedIndex);
  DrawItems();
  Close();
}

void Dropdown::Open() {
  _isOpen = true;
  widget().Set("isOpen", true);
  ShowItems();

  const bool opensUp = widget().GetBool("opensUp");
  const int count = static_cast<int>(_itemList.size());
  _slide.Kill();
  _slide = Tween::Sequence(widget());
  for (int index = 0; index < count; ++index) {
    const Widget& item = _itemList[index]->widget();
    // Four items 50 high get offsets of 150, 100, 50 and 0 when opening up, and 0, -50, -100 and
    // -150 when opening down, so index 0 has the highest offset both ways.
    const float rise = item.Size().y * (opensUp ? count - 1 - index : -index);
    _slide.Insert(0, Tween::Shift(item, {0, rise}, kAnimationTime).SetEase(Ease::InOutCubic));
  }
}

void Dropdown::Close(float animationTime) {
  _isOpen = false;
  widget().Set("isOpen", false);
  // The items slide back onto one spot, where the selected one has to lie over the others.
  if (_selectedIndex >= 0 && _selectedIndex < std::ssize(_itemList)) _itemList[_selectedIndex]->widget().BringToFront();

  _slide.Kill();
  // The other items are hidden only when the slide is over, so that they are seen folding in.
  _slide = Tween::Sequence(widget()).OnComplete([this] { ShowItems(); });
  for (const auto& item : _itemList) {
    _slide.Insert(0, Tween::Shift(item->widget(), {}, animationTime).SetEase(Ease::InOutCubic));
  }
}

// Does not call `_onSelected`, so an owner that sets the index does not hear its own change.
void Dropdown::UpdateSelectedIndex(int selectedIndex) {
  _selectedIndex = selectedIndex;
  DrawItems();
  ShowItems();
}

void Dropdown::DrawItems() {
  for (int index = 0; index < std::ssize(_itemList); ++index) {
    _onUpdateItem(index, index == _selectedIndex, *_itemList[index]);
  }
}

void Dropdown::ShowItems() {
  for (int index = 0; index < std::ssize(_itemList); ++index) {
    _itemList[index]->widget().SetActive(_isOpen || index == _selectedIndex);
  }
  // With nothing selected, a closed stack shows no item to tap, so this button takes their place
  // and opens it.
  _foregroundButton.SetActive(UsesForegroundItem() && !_isOpen && _selectedIndex == kUnselectedIndex);
}

void ItemFavoriteTypeDropdown::Init(bool isShow, ItemFavoriteType selected, bool isHigh,
                                    std::function<void(ItemFavoriteType)> onSelected) {
  // The reverse of IndexOf: a mark taken off arrives as -1 and is reported as value 0.
  const auto report = [onSelected](int index) { onSelected(static_cast<ItemFavoriteType>(index + 1)); };
  _dropdown->Init(kFavoriteIcons.size(), IndexOf(selected), report, [](int index, bool isOn, DropdownItemBase& item) {
    item.widget().Set("icon", kFavoriteIcons[index]);
    item.widget().Set("tone", isOn ? "gold" : "cream");
  });
  RefreshUI(isShow, selected, isHigh);
}

void ItemFavoriteTypeDropdown::RefreshUI(bool isShow, ItemFavoriteType selected, bool isHigh) {
  widget().SetActive(isShow);
  widget().SetPosition(isHigh ? kHighPosition : kLowPosition);
  _dropdown->UpdateSelectedIndex(IndexOf(selected));
}

}  // namespace velmora
