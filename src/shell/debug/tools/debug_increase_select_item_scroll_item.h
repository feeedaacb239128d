// A row of the item grant: the item's icon, name and id, and a tick.
#pragma once

#include "ui/cells/scroll_item.h"

namespace velmora {

class DebugIncreaseSelectItemScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "debug_increase_select_item_scroll_item";

  void SetIdText(int64_t id) { _idText.SetText(std::to_string(id)); }
  const Toggle& selectToggle() const { return _selectToggle; }
  // Is given the tick's state at once, then each change; the action of the row shown before is dropped first.
  template <class Action>
  void SetOnSwitchAction(Action action) {
    _switch.Unbind();
    _switch.Bind(_selectToggle, ToggleExtension::OnValueChangedIntentAsObservable(_selectToggle, ToggleType::Single),
                 std::move(action));
  }

 private:
  Toggle _selectToggle{this, "selectToggle"};
  Label _idText{this, "idText"};
  ClickBinding _switch;
};

}  // namespace velmora
