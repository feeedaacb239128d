// The developer tool that ends the app on purpose, after two questions.
#include <cstdlib>

#include "shell/debug/actions/action_sets.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::DebugActionSets {
namespace {

Observable<Unit> CrashAfterTwoQuestions() {
  if (!(co_await CommonDialogFactory::CreateConfirm("強制クラッシュを実行しますか？", "確認")).IsYes()) co_return {};
  if (!(co_await CommonDialogFactory::CreateConfirm("本当に強制クラッシュを実行しますか？", "再確認")).IsYes()) {
    co_return {};
  }
  std::abort();
}

EntryList Entries() {
  return {MakeEntry(DebugCategory::Develop, "強制クラッシュ", [] { CrashAfterTwoQuestions().Subscribe(); })};
}

}  // namespace

std::unique_ptr<ITestAction> Crash() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
