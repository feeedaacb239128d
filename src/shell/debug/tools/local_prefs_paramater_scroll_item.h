// A row of the stored settings' viewer: the key over its value, a tap to edit it and a button that deletes it.
#pragma once

#include "ui/cells/scroll_item.h"

namespace velmora {

class LocalPrefsParamaterScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "local_prefs_paramater_scroll_item";

  void SetKeyValueText(std::string_view key, std::string_view value) {
    SetName(std::string(key) + "\r\n" + std::string(value));
  }
  // Replaces the action of the row that the cell showed before.
  template <class Action>
  void SetOnDeleteAction(Action action) {
    _delete.Bind(_deleteButton, std::move(action));
  }

 private:
  Button _deleteButton{this, "deleteButton"};
  ClickBinding _delete;
};

}  // namespace velmora
