// The developer tools of the signed-in user's data.
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/tools/user_data_browse_dialog.h"

namespace velmora::DebugActionSets {
namespace {

EntryList Entries() {
  return {MakeEntry(DebugCategory::Develop, "ユーザーデータ閲覧ダイアログ",
                    [] { UserDataBrowseDialogFactory::Create({}).Subscribe(); })};
}

}  // namespace

std::unique_ptr<ITestAction> UserData() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
