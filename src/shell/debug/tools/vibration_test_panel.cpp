/*
 * Shows an event's length in milliseconds in an input field, and on each finished edit stores a
 * valid new length and plays the event with it.
 */
#include "shell/debug/tools/vibration_test_panel.h"

#include <charconv>

#include "base/log.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {
namespace {

// The number must fill the whole text: "120" gives 120, while "", "12a", " 5", "+5" and a value
// too large for 32 bits give nothing. "-5" does read as a number, so the caller has to check the
// range.
std::optional<int32_t> WholeNumber(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

Observable<Unit> VibrationLength::ShowError(std::string message) {
  Log(message);
  co_await CommonDialogFactory::CreateWithTitleAndContent("エラー", std::move(message));
  co_return {};
}

void VibrationTestPanel::Init(VibrationConfigItem& configItem, Lifetime& bindings) {
  _headingText.SetText(std::string(configItem.label) + " (ms)" + ":");
  _iosListBase.SetActive(false);
  _timeInputBase.SetActive(true);
  _timeInputField.SetText(std::to_string(configItem.androidTime));
  VibrationConfigItem* item = &configItem;
  _timeInputField.OnEndEdit()
      .Subscribe([this, item](const std::string& text) {
        const std::optional<int32_t> length = WholeNumber(text);
        if (_isRefused || !length) return;
        if (*length < 1) {
          // A refused length leaves the panel deaf until the tuning is opened again.
          _isRefused = true;
          VibrationLength::ShowError(VibrationLength::kNotPositive).Subscribe();
          return;
        }
        // The length is stored before the event is played, so the user feels the new value.
        item->androidTime = *length;
        VibrationManager::Vibrate(*item);
      })
      .AddTo(bindings);
}

}  // namespace velmora
