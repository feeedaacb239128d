// The developer tools of vibration.
#include <charconv>

#include "base/process_state.h"
#include "services/core/vibration/vibration.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/tools/vibration_ios_test_dialog.h"
#include "shell/debug/tools/vibration_test_dialog.h"
#include "shell/debug/tools/vibration_test_panel.h"
#include "ui/dialogs/common_input_dialog.h"

namespace velmora::DebugActionSets {
namespace {

// The item is built on first use and returned by reference, so a length written by the caller is
// kept in it after the call. Its iOS type is None; only the Android time is ever set here.
VibrationConfigItem& TestItem() {
  static Resettable<VibrationConfigItem> item{VibrationConfigItem{"Android VibrationTest", 0, IosVibrationType::None}};
  return *item;
}

Observable<Unit> VibrateForAskedLength() {
  const CommonInputDialogResponse answer =
      co_await CommonInputDialogFactory::Create({{.type = CommonDialogInfo::DialogType::Confirm,
                                                  .title = "バイブレーションAndroidテスト",
                                                  .content = "振動時間（ms）を指定してください"},
                                                 "",
                                                 "0"});
  // Cancelling or leaving the field empty ends the tool without an error message.
  if (!answer.IsYes() || answer.input.empty()) co_return {};
  int32_t length = 0;
  const std::string& text = answer.input;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  // from_chars succeeds as soon as it has read some digits, so the end must be checked too:
  // "250ms" reads 250 but stops at the "m" and is refused. A number too large for 32 bits fails
  // through the error code.
  if (error != std::errc() || end != text.data() + text.size()) {
    co_await VibrationLength::ShowError(VibrationLength::kNotANumber);
    co_return {};
  }
  // A minus sign passes the parser, so 0 and -5 arrive here as valid numbers and get their own
  // message.
  if (length <= 0) {
    co_await VibrationLength::ShowError(VibrationLength::kNotPositive);
    co_return {};
  }
  // The length has to be stored before the next line, which passes the item on to be played.
  TestItem().androidTime = length;
  VibrationManager::Vibrate(TestItem());
  co_return {};
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Vibration, "バイブレーション調整", [] { VibrationTestDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Vibration, "バイブレーションiOSテスト", [] { VibrationIOSTestDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Vibration, "バイブレーションAndroidテスト", [] { VibrateForAskedLength().Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Vibration() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
