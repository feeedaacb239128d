// The option panels of the dress-up window: an item's colours, eyelashes, eyelids, eye size and face heights, the
// pet's places beside the avatar, and the cells of the pet list. They report taps and never change the outfit.
#pragma once

#include <array>
#include <functional>

#include "master/tables/animal.h"
#include "master/tables/avatar.h"
#include "records/user/avatar.h"
#include "ui/cells/icon_item.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

// The numbers matter as well as the names: they are the tabs' Value(), the slots of _callbacks
// and, less one, the places in _toggleList. Moving an entry changes all three.
enum class AvatarSelectType { None, Color, Eyelash, Eyelids, Size, Position };
enum class AvatarPetSelectType { None, Position };

// One cell for two kinds of choice, a tinted swatch for colours and a picture for the rest;
// SetImage decides which of them shows.
class ColorToggleItem : public UIScript {
 public:
  static constexpr auto kTemplate = "color_toggle_item";

  void SetImage(const AvatarEquipmentMB& avatarEquipment, AvatarSelectType selectType, int index);
  // A text that is not "#rrggbb" or "#rrggbbaa" gives transparent black.
  void SetColor(std::string_view colorCode);
  // This is the value handed to the click callback, which need not be the cell's place: the first
  // size cell carries 3.
  void SetIndex(int64_t index) { _index = index; }
  void SetSelected(bool isOn) { _toggle.SetOn(isOn); }
  void SetOnClickAction(std::function<void(int64_t)> callbackAction);
  const Toggle& toggle() const { return _toggle; }

 private:
  Image _colorImage{this, "colorImage"};
  Widget _colorSwatch{this, "colorSwatch"};
  Toggle _toggle{this, "choiceToggle"};
  Button _button{this, "choiceButton"};
  ClickBinding _click;
  std::string _colorCode;
  int64_t _index = 0;
};

// Offers the choices for one item, one tab at a time. The owner sets the callbacks before Refresh,
// as the cells take them when the list is drawn, and calls ShowOutfit after applying a tap,
// because the panel does not edit its own outfit copy.
class AvatarPartsSelectPanel : public UIScript {
 public:
  static constexpr std::array<int64_t, 2> kEyelashIndexList{0, 1};
  static constexpr std::array<int64_t, 3> kEyelidsIndexList{1, 2, 3};
  // Runs downwards, so the first cell stands for 3 and the last for 1. Pictures, callbacks and
  // marks all rely on this one order.
  static constexpr std::array<int64_t, 3> kSizeOrPositionIndexList{3, 2, 1};

  void SetOnClickAction(AvatarSelectType type, std::function<void(int64_t)> callbackAction);
  void Refresh(const UserAvatarInfo& userAvatar, const AvatarEquipmentMB& avatarEquipment, bool isForced);
  // Marks the choices of an edited outfit, on the tab shown.
  void ShowOutfit(const UserAvatarInfo& userAvatar);
  static std::vector<int64_t> GetSelectableList(AvatarSelectType selectType, const AvatarEquipmentMB& avatarEquipment);
  AvatarSelectType currentSelectType() const { return _currentSelectType; }

 private:
  void Awake() override;
  void RefreshScroll(AvatarSelectType selectType);
  bool IsSelected(int64_t value) const;

  RecyclingList<ColorToggleItem> _infiniteScroll{this, "choiceList"};
  std::vector<Toggle> _toggleList = All<Toggle>(this, "selectTab");
  // Indexed by AvatarSelectType, so it needs a slot for each entry; slot 0, for None, stays empty.
  std::array<std::function<void(int64_t)>, 6> _callbacks;
  // The id starts at -1 so that the first Refresh is not mistaken for a repeat of the item already
  // shown.
  AvatarEquipmentMB _currentAvatarEquipment{.id = -1};
  UserAvatarInfo _userAvatar;
  AvatarSelectType _currentSelectType = AvatarSelectType::Color;
};

class PetPositionToggleItem : public UIScript {
 public:
  static constexpr auto kTemplate = "pet_position_toggle_item";

  void SetName(std::string_view name) { _nameText.SetText(name); }
  void SetSelected(bool isOn) { _toggle.SetOn(isOn); }
  void SetOnClickAction(std::function<void()> callbackAction);

 private:
  Label _nameText{this, "nameText"};
  Toggle _toggle{this, "choiceToggle"};
  Button _button{this, "choiceButton"};
  ClickBinding _click;
};

// Unlike the parts panel, this one moves its mark itself at a tap and looks up the callback only
// then, so the callback may also be set after Refresh.
class AvatarPetSelectPanel : public UIScript {
 public:
  void SetOnClickAction(AvatarPetSelectType type, std::function<void(int32_t)> callbackAction);
  // Does nothing for the pet and the place already shown.
  void Refresh(const UserAvatarInfo& userAvatar, const PetMB& pet);
  AvatarPetSelectType currentSelectType() const { return _currentSelectType; }

 private:
  void Awake() override;
  void RefreshScroll(AvatarPetSelectType selectType);

  RecyclingList<PetPositionToggleItem> _infiniteScroll{this, "positionList"};
  std::vector<Toggle> _toggleList = All<Toggle>(this, "petSelectTab");
  std::function<void(int32_t)> _positionToggleCallbackAction;
  // With the id at -1 no places are drawn until Refresh brings a pet with an id above 0.
  PetMB _currentPet{.id = -1};
  UserAvatarInfo _userAvatar;
  AvatarPetSelectType _currentSelectType = AvatarPetSelectType::Position;
};

class AvatarPetScrollItem : public IconItemWithBadge {
 public:
  static constexpr auto kTemplate = "avatar_pet_scroll_item";

  void SetItemText(std::string_view text) { _itemText.SetText(text); }
  // The panel and its button switch together, so the grey-out tap can come only while the pet is
  // greyed.
  void ShowGrayOutPanel(bool isShow) {
    _grayOutPanel.SetActive(isShow);
    _grayOutButton.SetActive(isShow);
  }
  void ShowIconImage(bool isShow) { _icon.SetActive(isShow); }
  // A greyed pet still reports its tap.
  void SetOnGrayOutButtonClickAction(std::function<void()> callbackAction);

 private:
  Label _itemText{this, "itemText"};
  Widget _grayOutPanel{this, "grayOutPanel"};
  Button _grayOutButton{this, "grayOutButton"};
  Widget _icon{this, "iconImage"};
  ClickBinding _grayOut;
};

}  // namespace velmora
