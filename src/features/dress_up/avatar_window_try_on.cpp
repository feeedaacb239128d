/*
 * Changes the outfit in `_userAvatar` piece by piece and keeps the panels of the chosen item in
 * step with it. A tapped icon goes into its slot with a colour that fits, the avatar is redrawn,
 * and then the panels, the list and the undo history follow. Lock and favorite marks live on the
 * player's own record of an item and are sent to the server. Their handlers look that record up by
 * `_currentAvatarEquipmentId`, which a tap sets before the panels are refreshed.
 */
#include "features/dress_up/avatar_window_script.h"

#include "avatar/ui/avatar_equipment_list.h"
#include "base/lists.h"
#include "base/strings.h"
#include "master/master_record.h"
#include "rules/avatar.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/avatar.h"

namespace velmora {
namespace {

namespace List = AvatarEquipmentList;

// In the order of ItemFavoriteType, from Spade on.
constexpr const char* kFavoriteOnIcons[] = {"Icon/spade", "Icon/heart", "Icon/diamond", "Icon/club"};
// Must keep the length and order of the lit icons: the dropdown takes its entry count from that
// list and indexes both.
constexpr const char* kFavoriteOffIcons[] = {"Icon/spade_off", "Icon/heart_off", "Icon/diamond_off", "Icon/club_off"};

}  // namespace

// Trying on.

void AvatarUIScript::OnClickAvatarPartsIconItem(AvatarEquipmentMB item) {
  // Before the first change the outfit is kept as it was, so that undo has something to go back
  // to.
  if (_avatarHistoryList.empty()) AddAvatarHistory();
  // Tapping a worn item takes it off: the slot goes back to its default item, or to an entry with
  // id 0 if the master has none. If item 120 is worn and the default is 100, the tap puts on 100.
  // A worn default stays on.
  if (item.id > 0 && Contains(AvatarUtil::GetEquippedAvatarEquipmentIdList(_userAvatar), item.id)) {
    const int64_t defaultId = AvatarUtil::GetDefaultAvatarEquipmentId(item.type, Gender());
    if (defaultId != item.id) {
      const AvatarEquipmentMB* fallback = GetMasterOf<AvatarEquipmentMB>().Get(defaultId);
      item = fallback ? *fallback : AvatarEquipmentMB{.id = 0, .type = item.type};
    }
  }
  SetAvatarEquipment(item);
  _currentAvatarEquipmentId = item.id;
  SetAvatarAnimation(_userAvatar);
  SetChanged();
  RefreshItemPanels(item, false);
  _avatarPartsInfiniteScroll->UpdateCurrentDisplayItems();
  AddAvatarHistory();
}

void AvatarUIScript::SetAvatarEquipment(const AvatarEquipmentMB& item) {
  const AvatarUtil::OutfitSlot* slot = AvatarUtil::FindOutfitSlot(item.type);
  if (!slot) return;
  _userAvatar.*slot->id = item.id;
  if (item.colorList.empty()) return;
  // The index is left from what the slot wore before, whose colour list may have been longer:
  // index 4 on an item with 3 colours becomes 0, while index 2 is kept.
  int64_t index = AvatarUtil::GetSelectedColorListIndex(_userAvatar, item.type);
  if (index < 0 || index >= std::ssize(item.colorList)) index = 0;
  SetAvatarEquipmentColor(item.type, index);
}

void AvatarUIScript::SetAvatarEquipmentColor(AvatarEquipmentType type, int64_t index) {
  const AvatarUtil::OutfitSlot* slot = AvatarUtil::FindOutfitSlot(type);
  // A slot may have no colour member, and then there is nothing to write to.
  if (slot && slot->colorListIndex && AvatarUtil::GetSelectedColorListIndex(_userAvatar, type) != index) {
    _userAvatar.*slot->colorListIndex = index;
  }
}

void AvatarUIScript::SetAvatarEquipmentSizeOrPosition(AvatarEquipmentType type, int64_t index) {
  if (type == AvatarEquipmentType::Eye) _userAvatar.eyeSizeListIndex = index;
  if (type == AvatarEquipmentType::Eyebrow) _userAvatar.eyebrowHeightIndex = index;
  if (type == AvatarEquipmentType::Mouth) _userAvatar.mouthHeightIndex = index;
}

// What is worn in the slot shown, or its remove entry.
AvatarEquipmentMB AvatarUIScript::CurrentTarget() const {
  const auto* worn =
      GetMasterOf<AvatarEquipmentMB>().Get(AvatarUtil::GetSelectedPartsId(_userAvatar, _currentAvatarEquipmentType));
  return worn ? *worn : AvatarEquipmentMB{.id = 0, .type = _currentAvatarEquipmentType};
}

void AvatarUIScript::RefreshItemPanels(const AvatarEquipmentMB& item, bool isForced) {
  if (item.id < 1) return HideItemPanels();
  _avatarPartsInfoPanel->SetInfo(item);
  // The toggle goes before the dropdown: it sets `_isShowLockToggle`, from which the dropdown
  // takes its height.
  RefreshLockToggle(item);
  RefreshItemFavoriteTypeDropdown(item);
  _avatarPartsSelectPanel->Refresh(_userAvatar, item, isForced);
}

void AvatarUIScript::SetAvatarPartsInformationPanel() {
  SetChanged();
  // Tabs after the face tab get no item panels here; on the face tab itself the select panel is
  // refreshed by force.
  if (_currentTabValue > kFaceTab) return;
  RefreshItemPanels(CurrentTarget(), _currentTabValue == kFaceTab);
  _avatarPartsInfiniteScroll->UpdateCurrentDisplayItems();
}

// Marks and locks.

void AvatarUIScript::RefreshLockToggle(const AvatarEquipmentMB& item) {
  _isShowLockToggle = item.isPermittedPresent;
  _lockToggle.SetActive(_isShowLockToggle);
  if (!_isShowLockToggle) return;
  const UserAvatarEquipmentInfo* record = OwnedRecord(item.id);
  // An item the player does not own has no record and shows as unlocked.
  _lockToggle.SetOn(record && record->isLocked);
}

Observable<Unit> AvatarUIScript::OnLockChanged(bool isOn) {
  _avatarLockToggleImage.SetPicture(isOn ? "Icon/lock" : "Icon/unlock");
  // A lock is sent only when the item last chosen is also the one worn in the slot shown;
  // otherwise just the picture changes.
  if (_currentAvatarEquipmentId != AvatarUtil::GetSelectedPartsId(_userAvatar, _currentAvatarEquipmentType)) {
    co_return {};
  }
  const UserAvatarEquipmentInfo* record = OwnedRecord(_currentAvatarEquipmentId);
  // A toggle that merely repeats the recorded state costs no request.
  if (!record || record->isLocked == isOn) co_return {};
  co_await APIConnection::AvatarUpdateLockStatus({record->id}, isOn);
  co_return {};
}

ItemFavoriteType AvatarUIScript::FavoriteOf(const UserAvatarEquipmentInfo* record) {
  return record && !record->itemFavoriteTypeList.empty() ? record->itemFavoriteTypeList.front()
                                                         : ItemFavoriteType::None;
}

void AvatarUIScript::InitItemFavoriteTypeDropdown() {
  const ItemFavoriteType selected = FavoriteOf(OwnedRecord(_currentAvatarEquipmentId));
  // Entries count from 0 and marks from 1, so an entry is its mark less one: heart, with value 2,
  // is entry 1.
  _favoriteIndex = static_cast<int>(selected) - 1;
  _favoriteDropdown->Init(
      std::ssize(kFavoriteOnIcons), _favoriteIndex,
      [this](int index) { OnItemFavoriteTypeSelected(index).Subscribe().AddTo(bindings()); },
      [](int index, bool isOn, DropdownItemBase& item) {
        item.widget().Set("icon", isOn ? kFavoriteOnIcons[index] : kFavoriteOffIcons[index]);
      });
}

void AvatarUIScript::RefreshItemFavoriteTypeDropdown(const AvatarEquipmentMB& item) {
  const UserAvatarEquipmentInfo* record = OwnedRecord(item.id);
  _itemFavoriteTypeDropdown.SetActive(record && item.brandId != List::kNoBrandId);
  // Sits higher when the lock toggle is shown as well, and takes the lower place without it.
  _itemFavoriteTypeDropdown.SetPosition({-452, _isShowLockToggle ? 367.0f : 241.0f});
  ShowFavorite(static_cast<int>(FavoriteOf(record)) - 1);
}

void AvatarUIScript::ShowFavorite(int index) {
  _favoriteIndex = index;
  _favoriteDropdown->UpdateSelectedIndex(index);
}

// Choosing the mark that is shown sends it again, which the dropdown reports as no choice: there is no way to take
// a mark off here.
Observable<Unit> AvatarUIScript::OnItemFavoriteTypeSelected(int index) {
  const UserAvatarEquipmentInfo* record = OwnedRecord(_currentAvatarEquipmentId);
  // A repeated tap arrives as a negative index and is turned back into the mark shown: with
  // diamond up, -1 becomes 2 and goes out as value 3.
  if (index < 0) index = _favoriteIndex;
  ShowFavorite(index);
  if (!record || index < 0) co_return {};
  const auto chosen = static_cast<ItemFavoriteType>(index + 1);
  co_await APIConnection::AvatarUpdateFavoriteStatus({record->id}, {chosen});
  co_return {};
}

}  // namespace velmora
