// The developer tools of the garden's effects: area complete, task cleared and the black belts of a cut-in.
#include "base/scheduler.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/effects/effect_util.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_manager.h"
#include "ui/widgets/stage_parts.h"

namespace velmora::DebugActionSets {
namespace {

// Runs each effect as its own flow, started once the open dialog has closed. The two effects that
// need only a parent object share PlayAfterClosing, which takes the effect as a function pointer.
// The belts need a longer flow: they are created, shown, left up for five seconds and hidden, in
// that order, while the shared property group is set to None.
constexpr double kBeltSeconds = 5;

Observable<Unit> PlayAfterClosing(void (*effect)(const SceneObject&)) {
  co_await UIManager::CloseDialogObservable();
  effect(UIManager::WindowParent());
  co_return {};
}

Observable<Unit> ShowBlackBelts() {
  co_await UIManager::CloseDialogObservable();
  const auto belt = UIManager::CreateContent<PlayAnimationBlackBelt>();
  // Stands before the group is set to None, so that a flow that ends early, say on a failed belt
  // animation, still destroys the belt and sets the CloverHeartCoinOrb group.
  const Hold destroy([belt] {
    belt->widget().Destroy();
    PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb);
  });
  PropertyManager::SetPropertyGroup(PropertyGroupType::None);
  co_await belt->ShowBlackBeltObservable(true);
  co_await Delay(kBeltSeconds);
  co_await belt->ShowBlackBeltObservable(false);
  co_return {};
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Fx, "エリアコンプリート演出",
                [] { PlayAfterClosing(&EffectUtil::PlayAreaCompletedEffect).Subscribe(); }),
      MakeEntry(Fx, "タスククリア演出", [] { PlayAfterClosing(&EffectUtil::PlayTaskClearedEffect).Subscribe(); }),
      MakeEntry(Fx, "黒帯演出", [] { ShowBlackBelts().Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Effect() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
