// The developer tools of the common dialogs and the shared list machinery.
#include "base/log.h"
#include "debug/actions/action_sets.h"
#include "debug/tools/async_test_dialog.h"
#include "debug/tools/common_sprite_test_dialog.h"
#include "debug/tools/infinite_scroll_test_dialog.h"
#include "debug/tools/pooled_scroll_test_dialog.h"
#include "ui/dialogs/template_dialog.h"

namespace velmora::DebugActionSets {
namespace {

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Develop, "InfiniteScrollTest", [] { InfiniteScrollTestDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Develop, "PooledScrollTest", [] { PooledScrollTestDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Develop, "非同期処理 負荷計測 テスト", [] { AsyncTestDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Develop, "CommonSpriteDialogテスト", [] { CommonSpriteTestDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Dialog, "ダイアログテンプレート",
                [] { TemplateDialogFactory::Create().Subscribe([](Unit) { Log("Button pressed"); }); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Common() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
