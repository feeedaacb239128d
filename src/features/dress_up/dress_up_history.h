// The steps of the outfit being dressed, newest first, with undo and redo over them and the reset to the default
// outfit, which is a step too.
#pragma once

#include <functional>
#include <vector>

#include "features/dress_up/dress_up_outfit.h"

namespace velmora {

class DressUpHistory {
 public:
  // `afterStep` shows the item panels again once the outfit has changed.
  DressUpHistory(const WidgetScript* window, DressUpOutfit& outfit, std::function<void()> afterStep);

  const Button& undoButton() const { return _undoAvatarEquipmentButton; }
  const Button& redoButton() const { return _redoAvatarEquipmentButton; }
  const Button& resetButton() const { return _resetDefaultAvatarButton; }
  bool IsEmpty() const { return _avatarHistoryList.empty(); }

  // Keeps the working outfit as the newest step; the steps undone before it go.
  void Add();
  // A change starts from the outfit as it was: the first one keeps it as a step before it.
  void AddFirst() {
    if (IsEmpty()) Add();
  }
  void Step(bool isUndo);
  void Clear();
  // Dresses the default outfit of the player's gender, and the face too when the face goes with the decks.
  void Reset();

 private:
  void ShowGrayoutPanels() const;

  DressUpOutfit& _outfit;
  std::function<void()> _afterStep;

  Button _undoAvatarEquipmentButton;
  Button _redoAvatarEquipmentButton;
  Widget _undoAvatarEquipmentButtonGrayOutPanel;
  Widget _redoAvatarEquipmentButtonGrayOutPanel;
  Button _resetDefaultAvatarButton;

  std::vector<UserAvatarInfo> _avatarHistoryList;
  int _currentHistoryIndex = 0;
};

}  // namespace velmora
