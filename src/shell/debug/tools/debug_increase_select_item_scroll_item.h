// A row of the item grant: the item's icon, name and id, and a tick.
#pragma once

#include "ui/cells/scroll_item.h"

namespace velmora {

class DebugIncreaseSelectItemScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "debug_increase_select_item_scroll_item";

  void SetIdText(int64_t id) { _idText.SetText(std::to_string(id)); }
  const Toggle& selectToggle() const { return _selectToggle; }
  // The tick carries the id of the row it shows, and its action takes a change only for that id.
  void SetSelectValue(int value) const { _selectToggle.Set("value", value); }
  // Before a recycled row is given its next row's tick: ids repeat between tables, so a value alone cannot tell rows
  // apart.
  void DropSwitchAction() const { _switch.Unbind(); }
  // Is given the tick's state and value at once, then at each change; the action of the row shown before is dropped
  // first.
  template <class Action>
  void SetOnSwitchAction(Action action) {
    _switch.Unbind();
    _switch.Bind(_selectToggle, ToggleExtension::OnValueChangedIntentAsObservable(_selectToggle, ToggleType::Single),
                 [toggle = _selectToggle, action = std::move(action)](bool isOn) { action(isOn, toggle.Value()); });
  }

 private:
  Toggle _selectToggle{this, "selectToggle"};
  Label _idText{this, "idText"};
  ClickBinding _switch;
};

}  // namespace velmora
