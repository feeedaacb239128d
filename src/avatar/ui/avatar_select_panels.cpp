/*
 * Fills the option panels and turns taps into callbacks. Refresh takes an item or a pet, keeps
 * copies of it and of the outfit, and draws the current tab's list through RefreshScroll; the draw
 * functions read those copies again at each redraw. A tap runs the owner's callback and then
 * redraws the cells. The parts panel changes its outfit copy only in Refresh and ShowOutfit, while
 * the pet panel writes the tapped place into its own.
 */
#include "avatar/ui/avatar_select_panels.h"

#include "base/format.h"
#include "rules/avatar.h"
#include "services/util/text_util.h"

namespace velmora {
namespace {

// A colour of the master is a number sign and six or eight hexadecimal digits; any other text tints nothing.
Color SwatchColor(std::string_view code) {
  const bool isHtmlCode = code.starts_with('#') && (code.size() == 7 || code.size() == 9);
  return isHtmlCode ? TextUtil::GetColorFromHex(code) : Color{0, 0, 0, 0};
}

// The pictures of each tab's choices, by their place in the list.
std::string ChoicePicture(AvatarSelectType type, int index) {
  // The place is first turned into the list's value, so for Size place 0 gives 3 and
  // "Icon/eye_size_3". A place past the end makes at() throw.
  switch (type) {
    case AvatarSelectType::Eyelash:
      return Format("Icon/eyelash_{0}", AvatarPartsSelectPanel::kEyelashIndexList.at(index));
    case AvatarSelectType::Eyelids:
      return Format("Icon/eyelid_{0}", AvatarPartsSelectPanel::kEyelidsIndexList.at(index));
    case AvatarSelectType::Size:
      return Format("Icon/eye_size_{0}", AvatarPartsSelectPanel::kSizeOrPositionIndexList.at(index));
    case AvatarSelectType::Position:
      return Format("Icon/face_position_{0}", AvatarPartsSelectPanel::kSizeOrPositionIndexList.at(index));
    default: return {};
  }
}

}  // namespace

void ColorToggleItem::SetImage(const AvatarEquipmentMB& avatarEquipment, AvatarSelectType selectType, int index) {
  if (selectType == AvatarSelectType::None) return;
  const bool isColor = selectType == AvatarSelectType::Color;
  // Both parts are set each time, so a cell that last showed the other kind switches over
  // completely.
  _colorSwatch.SetActive(isColor);
  _colorImage.SetActive(!isColor);
  if (isColor) {
    // A place past the last colour gives an empty code, which SwatchColor turns into transparent
    // black.
    const auto* color = index < std::ssize(avatarEquipment.colorList) ? &avatarEquipment.colorList[index] : nullptr;
    SetColor(color ? color->code : "");
  } else {
    _colorImage.SetPicture(ChoicePicture(selectType, index));
  }
}

void ColorToggleItem::SetColor(std::string_view colorCode) {
  _colorCode = colorCode;
  _colorSwatch.Set("color", SwatchColor(colorCode));
}

void ColorToggleItem::SetOnClickAction(std::function<void(int64_t)> callbackAction) {
  // The value is read from _index at the tap, not at the binding, so a later SetIndex still
  // counts. The toggle goes on after the callback, so this cell ends marked even if the callback
  // redrew it.
  _click.Bind(_button, [this, callbackAction] {
    if (!callbackAction) return;
    callbackAction(_index);
    _toggle.SetOn(true);
  });
}

void AvatarPartsSelectPanel::Awake() {
  for (const Toggle& tab : _toggleList) {
    OnToggleChange(tab, [this, tab](bool isOn) {
      // Only the tab being switched on draws. Its Value() must be the number of its
      // AvatarSelectType, such as 2 for Eyelash.
      if (isOn) RefreshScroll(static_cast<AvatarSelectType>(tab.Value()));
    });
  }
}

void AvatarPartsSelectPanel::SetOnClickAction(AvatarSelectType type, std::function<void(int64_t)> callbackAction) {
  // Other values, None included, are dropped, which keeps the index inside the six slots.
  // RefreshScroll copies the callback, so one set after a draw reaches the cells only at the next
  // RefreshScroll.
  if (type >= AvatarSelectType::Color && type <= AvatarSelectType::Position) {
    _callbacks[static_cast<size_t>(type)] = std::move(callbackAction);
  }
}

void AvatarPartsSelectPanel::Refresh(const UserAvatarInfo& userAvatar, const AvatarEquipmentMB& avatarEquipment,
                                     bool isForced) {
  using enum AvatarEquipmentType;
  const AvatarEquipmentType type = avatarEquipment.type;
  const bool isVisible = !avatarEquipment.colorList.empty() || type == Eye || type == Eyebrow || type == Mouth;
  widget().SetActive(isVisible);
  // Unless forced, the same item keeps its tab and the old outfit copy; a changed outfit for it
  // comes in through ShowOutfit. Visibility is set above, so it is up to date on this path too.
  if (!isForced && avatarEquipment.id == _currentAvatarEquipment.id) return;
  _currentAvatarEquipment = avatarEquipment;
  _userAvatar = userAvatar;
  if (!isVisible) return;

  // The tabs lie in enum order without None, so Color is at 0 and Position at 4. With fewer than
  // five tabs at() throws.
  const auto tab = [this](AvatarSelectType select) { return _toggleList.at(static_cast<size_t>(select) - 1); };
  tab(AvatarSelectType::Color).SetActive(!avatarEquipment.colorList.empty());
  for (const AvatarSelectType select : {AvatarSelectType::Eyelash, AvatarSelectType::Eyelids, AvatarSelectType::Size}) {
    tab(select).SetActive(type == Eye);
  }
  tab(AvatarSelectType::Position).SetActive(type == Eyebrow || type == Mouth);
  // Switching the colour tab on shows it when another was on; the list is drawn for the current tab either way.
  tab(AvatarSelectType::Color).SetOn(true);
  RefreshScroll(_currentSelectType);
}

void AvatarPartsSelectPanel::ShowOutfit(const UserAvatarInfo& userAvatar) {
  _userAvatar = userAvatar;
  _infiniteScroll->UpdateCurrentDisplayItems();
}

std::vector<int64_t> AvatarPartsSelectPanel::GetSelectableList(AvatarSelectType selectType,
                                                               const AvatarEquipmentMB& avatarEquipment) {
  // These are the values that callbacks receive and IsSelected compares, not always places: four
  // colours give 0, 1, 2, 3, but Position gives 3, 2, 1.
  switch (selectType) {
    case AvatarSelectType::Color: {
      std::vector<int64_t> positions;
      for (int64_t index = 0; index < std::ssize(avatarEquipment.colorList); ++index) positions.push_back(index);
      return positions;
    }
    case AvatarSelectType::Eyelash: return {kEyelashIndexList.begin(), kEyelashIndexList.end()};
    case AvatarSelectType::Eyelids: return {kEyelidsIndexList.begin(), kEyelidsIndexList.end()};
    case AvatarSelectType::Size:
    case AvatarSelectType::Position: return {kSizeOrPositionIndexList.begin(), kSizeOrPositionIndexList.end()};
    default: return {};
  }
}

void AvatarPartsSelectPanel::RefreshScroll(AvatarSelectType selectType) {
  // Set before the list is drawn, because IsSelected reads it for each cell.
  _currentSelectType = selectType;
  const std::vector<int64_t> values = GetSelectableList(selectType, _currentAvatarEquipment);
  // The draw function outlives this call, since later redraws use it again, so it holds its own
  // copies of the values and the callback.
  const auto callback = _callbacks[static_cast<size_t>(selectType)];
  _infiniteScroll.Show(static_cast<int>(values.size()),
                       [this, values, selectType, callback](ColorToggleItem& cell, int index) {
                         cell.SetSelected(IsSelected(values[index]));
                         cell.SetImage(_currentAvatarEquipment, selectType, index);
                         cell.SetIndex(values[index]);
                         cell.SetOnClickAction([this, callback](int64_t value) {
                           // The callback goes first, so that an outfit it hands back through
                           // ShowOutfit is the one the redraw marks. Without that the marks stay
                           // on the old choice, as nothing here edits _userAvatar.
                           if (callback) callback(value);
                           _infiniteScroll->UpdateCurrentDisplayItems();
                         });
                       });
  if (!values.empty()) _infiniteScroll->ChangeScrollPositionEdge(false);
}

bool AvatarPartsSelectPanel::IsSelected(int64_t value) const {
  const AvatarEquipmentType type = _currentAvatarEquipment.type;
  switch (_currentSelectType) {
    case AvatarSelectType::Color: return value == AvatarUtil::GetSelectedColorListIndex(_userAvatar, type);
    // The outfit holds a flag here, matched with the choices 0 and 1.
    case AvatarSelectType::Eyelash: return value == (_userAvatar.onEyelashes ? 1 : 0);
    case AvatarSelectType::Eyelids: return value == _userAvatar.eyelidsIndex;
    case AvatarSelectType::Size: return value == _userAvatar.eyeSizeListIndex;
    case AvatarSelectType::Position: return value == AvatarUtil::GetSelectedPositionIndex(_userAvatar, type);
    default: return false;
  }
}

void PetPositionToggleItem::SetOnClickAction(std::function<void()> callbackAction) {
  _click.Bind(_button, [this, callbackAction] {
    if (!callbackAction) return;
    callbackAction();
    _toggle.SetOn(true);
  });
}

void AvatarPetSelectPanel::SetOnClickAction(AvatarPetSelectType type, std::function<void(int32_t)> callbackAction) {
  if (type == AvatarPetSelectType::Position) _positionToggleCallbackAction = std::move(callbackAction);
}

void AvatarPetSelectPanel::Awake() {
  for (const Toggle& tab : _toggleList) {
    OnToggleChange(tab, [this, tab](bool isOn) {
      if (isOn) RefreshScroll(static_cast<AvatarPetSelectType>(tab.Value()));
    });
  }
}

void AvatarPetSelectPanel::Refresh(const UserAvatarInfo& userAvatar, const PetMB& pet) {
  // Only the pet's id and its place count, as nothing else of the outfit is drawn. After a tap on
  // place 2 the copy already holds 2, so a Refresh with 2 returns here, while one with 0 redraws.
  if (pet.id == _currentPet.id && userAvatar.petPositionListIndex == _userAvatar.petPositionListIndex) return;
  _userAvatar = userAvatar;
  _currentPet = pet;
  if (!_toggleList.empty()) _toggleList.front().SetOn(true);
  RefreshScroll(AvatarPetSelectType::Position);
}

void AvatarPetSelectPanel::RefreshScroll(AvatarPetSelectType selectType) {
  _currentSelectType = selectType;
  const bool isPosition = selectType == AvatarPetSelectType::Position;
  // An id of 0 or less means no pet and gives an empty list, whatever positionList holds.
  const int count = _currentPet.id > 0 && isPosition ? static_cast<int>(_currentPet.positionList.size()) : 0;
  _infiniteScroll.Show(count, [this](PetPositionToggleItem& cell, int index) {
    cell.SetSelected(index == _userAvatar.petPositionListIndex);
    cell.SetName(_currentPet.positionList[index].name);
    cell.SetOnClickAction([this, index] {
      // The copy is changed before the callback, so a Refresh made from inside it with the new
      // place finds nothing to do, and the redraw below marks the new cell.
      _userAvatar.petPositionListIndex = index;
      if (_positionToggleCallbackAction) _positionToggleCallbackAction(index);
      _infiniteScroll->UpdateCurrentDisplayItems();
    });
  });
  if (count > 0) _infiniteScroll->ChangeScrollPositionEdge(false);
}

void AvatarPetScrollItem::SetOnGrayOutButtonClickAction(std::function<void()> callbackAction) {
  _grayOut.Bind(_grayOutButton, _grayOutButton.OnClick(), [callbackAction] {
    if (callbackAction) callbackAction();
  });
}

}  // namespace velmora
