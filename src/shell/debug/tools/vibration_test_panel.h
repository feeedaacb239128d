// One vibration event in the developers' tuning: its label, and a field for its length that plays it once changed.
#pragma once

#include "services/core/vibration/vibration.h"
#include "ui/framework/ui_script.h"

namespace velmora {

class VibrationTestPanel : public UIScript {
 public:
  static constexpr auto kTemplate = "vibration_test_panel";

  // The item is the shared one: every later vibration of the event in this run uses what is entered here.
  void Init(VibrationConfigItem& configItem, Lifetime& bindings);

 private:
  Label _headingText{this, "headingText"};
  InputField _timeInputField{this, "timeInputField"};
  Widget _timeInputBase{this, "timeInputBase"};
  Button _iosListButton{this, "iosListButton"};
  Widget _iosListBase{this, "iosListBase"};
  bool _isRefused = false;
};

// The lengths of the test vibrations: a message for what cannot be one, nothing for what is no number.
namespace VibrationLength {
inline constexpr auto kNotPositive = "1以上の値を指定して下さい";
inline constexpr auto kNotANumber = "数字を入力して下さい";
Observable<Unit> ShowError(std::string message);
}  // namespace VibrationLength

}  // namespace velmora
