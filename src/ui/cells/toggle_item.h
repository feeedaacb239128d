// One choice of a list, ticked or not, as a box or as a round mark. Unlike a button, it may be changed as fast as one
// can tap.
#pragma once

#include <functional>
#include <string_view>

#include "ui/framework/ui_script.h"
#include "ui/widgets/click_binding.h"

namespace velmora {

class ToggleItem : public UIScript {
 public:
  static constexpr auto kTemplate = "toggle_item";

  // `isClickHeard` false keeps the tap silent, as for a round mark already on where nothing changes.
  void Show(std::string_view text, bool isOn, bool isRadio, std::function<void()> onTap, bool isClickHeard = true) {
    _button.SetText(text);
    _button.Set("isOn", isOn);
    _button.Set("isRadio", isRadio);
    _click.Bind(_button, _button.OnClick().Where(&ButtonExtension::IsSingleTouch).Do([isClickHeard] {
      if (isClickHeard) ButtonExtension::PlayClickSound();
    }),
                std::move(onTap));
  }

 private:
  Button _button{widget()};
  ClickBinding _click;
};

}  // namespace velmora
