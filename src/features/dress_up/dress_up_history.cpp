/*
 * Keeps whole copies of the working outfit, newest at position 0, and moves `_currentHistoryIndex`
 * over them: up for undo, down for redo. Adding a step cuts off what was undone, stepping shows a
 * stored copy without changing the list, and a reset is recorded like any other change.
 */
#include "features/dress_up/dress_up_history.h"

#include "master/constants/shop.h"
#include "master/master_record.h"

namespace velmora {

DressUpHistory::DressUpHistory(const WidgetScript* window, DressUpOutfit& outfit, std::function<void()> afterStep)
    : _outfit(outfit),
      _afterStep(std::move(afterStep)),
      _undoAvatarEquipmentButton(window, "undoAvatarEquipmentButton"),
      _redoAvatarEquipmentButton(window, "redoAvatarEquipmentButton"),
      _undoAvatarEquipmentButtonGrayOutPanel(window, "undoAvatarEquipmentButtonGrayOutPanel"),
      _redoAvatarEquipmentButtonGrayOutPanel(window, "redoAvatarEquipmentButtonGrayOutPanel"),
      _resetDefaultAvatarButton(window, "resetDefaultAvatarButton") {}

void DressUpHistory::Add() {
  const int max = ConstAvatar::HistoryMaximumCount();
  // Room for the new step: with a maximum of 10, a list of 11 loses its oldest and is 11 again
  // after the insert, which leaves 10 undos. Above index 0 the next erase frees the room instead.
  if (std::ssize(_avatarHistoryList) > max && _currentHistoryIndex == 0) {
    _avatarHistoryList.erase(_avatarHistoryList.begin() + max);
  }
  if (!_avatarHistoryList.empty()) {
    // Drops the undone steps: with D, C, B, A and index 2, B is shown, and adding E leaves E, B,
    // A.
    _avatarHistoryList.erase(_avatarHistoryList.begin(), _avatarHistoryList.begin() + _currentHistoryIndex);
  }
  _currentHistoryIndex = 0;
  _avatarHistoryList.insert(_avatarHistoryList.begin(), _outfit.working());
  ShowGrayoutPanels();
}

void DressUpHistory::ShowGrayoutPanels() const {
  _redoAvatarEquipmentButtonGrayOutPanel.SetActive(_currentHistoryIndex == 0);
  // Grayed at the oldest step, such as index 2 of 3, and also when the list is empty.
  _undoAvatarEquipmentButtonGrayOutPanel.SetActive(std::ssize(_avatarHistoryList) <= _currentHistoryIndex + 1);
}

void DressUpHistory::Step(bool isUndo) {
  const int target = _currentHistoryIndex + (isUndo ? 1 : -1);
  if (target < 0 || target >= std::ssize(_avatarHistoryList)) return;
  _currentHistoryIndex = target;
  ShowGrayoutPanels();
  _outfit.Show(_avatarHistoryList[target], true);
  _afterStep();
}

void DressUpHistory::Clear() {
  _avatarHistoryList.clear();
  _currentHistoryIndex = 0;
  ShowGrayoutPanels();
}

void DressUpHistory::Reset() {
  AddFirst();
  UserAvatarInfo& outfit = _outfit.working();
  const UserAvatarInfo base = outfit;
  outfit = UserAvatarInfo{};
  outfit.id = base.id;
  outfit.userId = base.userId;
  outfit.deckNo = base.deckNo;
  const AvatarDefaultType gendered = DressUpOutfit::Gender() == GenderType::Female
                                         ? AvatarDefaultType::DefaultFemaleAvatar
                                         : AvatarDefaultType::DefaultMaleAvatar;
  // Rows are worn in table order, so if two defaults share a slot the later one stays.
  for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) {
    if (row.defaultType == gendered || row.defaultType == AvatarDefaultType::DefaultCommonAvatar) _outfit.Wear(row);
  }
  if (!DressUpOutfit::IsApplyFaceToAvatarDeck()) _outfit.KeepFace(base);
  _outfit.Show(outfit, true);
  _afterStep();
  Add();
}

}  // namespace velmora
