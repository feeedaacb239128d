// The developer's own shortcuts: the test-account tool, the item grants and the tuning of animations.
#include "debug/actions/action_sets.h"
#include "debug/tools/debug_increase_select_item_dialog.h"
#include "debug/tools/debug_simple_hack_account_dialog.h"
#include "debug/tools/ui_animation_test_dialog.h"

namespace velmora::DebugActionSets {
namespace {

constexpr int32_t kFirst = 99;
constexpr int32_t kItemGrantOrder = 14;

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Develop, "UIアニメーション調整", [] { UIAnimationTestDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(
          Debug, "アイテムを選択して取得", [] { DebugIncreaseSelectItemDialogFactory::Create({}).Subscribe(); },
          kItemGrantOrder),
      MakeEntry(
          Debug, "アカウントハック2", [] { DebugSimpleHackAccountDialogFactory::Create({}).Subscribe(); }, kFirst),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Develop() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
