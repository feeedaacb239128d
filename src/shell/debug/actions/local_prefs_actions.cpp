// The developer tool of the device's stored settings.
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/tools/local_prefs_dialog.h"

namespace velmora::DebugActionSets {
namespace {

EntryList Entries() {
  return {MakeEntry(DebugCategory::Develop, "LocalPrefs閲覧ダイアログ",
                    [] { LocalPrefsDialogFactory::Create({}).Subscribe(); })};
}

}  // namespace

std::unique_ptr<ITestAction> LocalPrefs() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
