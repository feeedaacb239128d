// One day of a date picker.
#pragma once

#include "ui/framework/ui_script.h"
#include "ui/widgets/click_binding.h"

namespace velmora {

// A day cell that is a button as a whole. It passes the day's three states on as properties and
// leaves their look to the template; the picker supplies the text and the click action.
class CommonDatePickerItem : public UIScript {
 public:
  static constexpr auto kTemplate = "common_date_picker_item";

  void SetText(std::string_view text) { _button.SetText(text); }
  void SetUI(bool isTargetMonth, bool isToday, bool isSelected) {
    _button.Set("isTargetMonth", isTargetMonth);
    _button.Set("isToday", isToday);
    _button.Set("isSelected", isSelected);
  }
  template <class Action>
  void SetOnClickAction(Action action) {
    _click.Bind(_button, std::move(action));
  }

 private:
  Button _button{widget()};
  ClickBinding _click;
};

}  // namespace velmora
