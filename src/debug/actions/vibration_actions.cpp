// The developer tools of vibration.
#include "debug/actions/action_sets.h"
#include "debug/tools/vibration_ios_test_dialog.h"
#include "debug/tools/vibration_test_dialog.h"

namespace velmora::DebugActionSets {
namespace {

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Vibration, "バイブレーション調整", [] { VibrationTestDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Vibration, "バイブレーションiOSテスト", [] { VibrationIOSTestDialogFactory::Create({}).Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Vibration() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
