// The fashion and face tabs of the dress-up window: the list of the items of a slot, with its sort, filter and search,
// trying an item on, and the panels of the item worn in the slot: what it is, its options, its lock and its mark.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "avatar/ui/avatar_equipment_cells.h"
#include "avatar/ui/avatar_select_panels.h"
#include "features/dress_up/dress_up_history.h"
#include "features/dress_up/dress_up_outfit.h"
#include "features/dress_up/dress_up_tabs.h"
#include "services/util/sort_choices.h"
#include "ui/framework/script_part.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/dropdown.h"

namespace velmora {

// The one cell of a listing with nothing to show.
class NoAvatarPartsIconItem : public WidgetScript {
 public:
  static constexpr auto kTemplate = "no_avatar_parts_icon_item";

  void SetName(std::string_view name) { _nameText.SetText(name); }

 private:
  Label _nameText{this, "nameText"};
};

class DressUpPartsPanel : public ScriptPart {
 public:
  struct Hooks {
    std::function<int()> tab;
    // The panels of an item, of every tab.
    std::function<void()> hideItemPanels;
    std::function<void(int tab)> showListOf;
    // Lists the tab shown again, as after the filter has changed.
    std::function<void()> refreshPanel;
    // The window's bindings, which end when it answers.
    std::function<Lifetime&()> bindings;
  };

  DressUpPartsPanel(const WidgetScript* window, DressUpOutfit& outfit, DressUpHistory& history, Hooks hooks);

  // Binds the list's controls and the option panel's choices; `bind` gives the window's taps and toggles.
  template <class Binder>
  void Bind(const Binder& bind) {
    bind.OnTap(_avatarFilterButton, [this] { return ChooseFilter(); });
    bind.OnTap(_avatarSortButton, [this] { SortNext(); });
    bind.OnToggle(_isAscendingOrderToggle, [this](bool isOn) { SetAscending(isOn); });
    bind.OnTap(_avatarSearchButton, [this] { return Search(); });
    BindOptionChoices();
  }
  // Once the first slot shows its item: the toggle then stands as the item's lock does.
  template <class Binder>
  void BindLock(const Binder& bind) {
    bind.OnToggle(_lockToggle, [this](bool isOn) { return OnLockChanged(isOn); });
  }

  // The order and filter the player left the list in, and the item the window was opened at, if any.
  void Open(AvatarEquipmentType initialType, int64_t initialId);
  AvatarEquipmentType initialType() const { return _initialAvatarEquipmentType; }
  // Once the window is open, later listings start at the top.
  void ForgetInitialItem();
  void InitFavorites();
  // Lists what the player has, through the filter the player set.
  void RefreshList();
  // The items of the equipment pick-up of the vote event, marked in the list.
  void SetPickUps(std::vector<int64_t> avatarEquipmentIds) {
    _oshamasBonusAvatarEquipmentIdList = std::move(avatarEquipmentIds);
  }

  AvatarEquipmentType type() const { return _currentAvatarEquipmentType; }
  // Lists the items of a slot, those whose names hold `word` when it is given.
  void Show(AvatarEquipmentType type, std::string_view word = {});
  // The panels of what is worn in the slot shown, after the outfit has changed as a whole.
  void ShowWorn(bool isFaceTab);
  void HideItemPanels();
  void ScrollToStart() { _avatarPartsInfiniteScroll->ChangeScrollPositionEdge(true, true); }
  void RedrawShownItems() { _avatarPartsInfiniteScroll->UpdateCurrentDisplayItems(); }
  void SaveOrder() const;

 private:
  static const UserAvatarEquipmentInfo* OwnedRecord(int64_t avatarEquipmentId);
  static ItemFavoriteType FavoriteOf(const UserAvatarEquipmentInfo* record);

  void BindOptionChoices();
  void AfterOptionChoice();
  void ShowFilterButton();
  void SortList();
  void SortNext();
  void SetAscending(bool isOn);
  void FillCell(int index, AvatarPartsIconItem& cell);
  // The list's cells are the items' icons, or else its one cell that says so.
  void ShowCells();
  Observable<Unit> ChooseFilter();
  Observable<Unit> Search();
  void TryOn(AvatarEquipmentMB item);
  AvatarEquipmentMB CurrentTarget() const;
  void ShowItemPanels(const AvatarEquipmentMB& item);
  void RefreshLockToggle(const AvatarEquipmentMB& item);
  Observable<Unit> OnLockChanged(bool isOn);
  void RefreshFavorite(const AvatarEquipmentMB& item);
  void ShowFavorite(int index);
  Observable<Unit> OnFavoriteSelected(int index);

  DressUpOutfit& _outfit;
  DressUpHistory& _history;
  Hooks _hooks;

  RecyclingList<AvatarPartsIconItem> _avatarPartsInfiniteScroll;
  Button _avatarFilterButton;
  Label _avatarFilterButtonText;
  Button _avatarSortButton;
  Toggle _isAscendingOrderToggle;
  Button _avatarSearchButton;
  Child<AvatarPartsInfoPanel> _avatarPartsInfoPanel;
  Child<AvatarPartsSelectPanel> _avatarPartsSelectPanel;
  Toggle _lockToggle;
  Image _avatarLockToggleImage;
  Widget _itemFavoriteTypeDropdown;
  Child<Dropdown> _favoriteDropdown;

  std::vector<const AvatarEquipmentMB*> _avatarEquipmentList;
  std::vector<AvatarEquipmentMB> _targetAvatarPartsList;
  AvatarEquipmentType _currentAvatarEquipmentType = AvatarEquipmentType::None;
  OrderByType _orderByType = OrderByType::getTime;
  bool _isAscendingOrder = false;
  bool _isShowLockToggle = false;
  int64_t _currentAvatarEquipmentId = 0;
  AvatarEquipmentType _initialAvatarEquipmentType = AvatarEquipmentType::None;
  int64_t _initialAvatarEquipmentId = 0;
  std::vector<int64_t> _oshamasBonusAvatarEquipmentIdList;
  int _favoriteIndex = Dropdown::kUnselectedIndex;
  bool _isListingNoItem = false;
};

}  // namespace velmora
