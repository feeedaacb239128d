// The developer tools of the garden scene.
#include "context/application_context.h"
#include "core/scenes/scene_loader.h"
#include "debug/actions/action_sets.h"
#include "ui/covers/dummy_canvas.h"
#include "ui/framework/layers.h"

namespace velmora::DebugActionSets {
namespace {

// The simulated garden's avatar wears other tops than the player's, so that the two gardens are told apart.
constexpr int64_t kSimulatedTopsId = 2005;

Observable<Unit> EnterSimulatedGarden() {
  const auto cover = UIManager::CreateContent<DummySimulatedGardenCanvas>(UIManager::WindowParent());
  auto copy = std::make_shared<UserDataInfo>(ApplicationContext::UserData());
  if (copy->userAvatar) copy->userAvatar->topsId = kSimulatedTopsId;
  if (const auto scene = SceneLoader::loadedController()) {
    scene->param.userData = copy;
    scene->param.dummyCanvas = cover;
  }
  co_await cover->PlayFadeInAnimationObservable();
  SceneLoader::ChangeScene(SceneType::SimulatedGarden);
  co_return {};
}

EntryList Entries() {
  return {MakeEntry(DebugCategory::Develop, "シミューレ―ション庭シーンへの遷移",
                    [] { EnterSimulatedGarden().Subscribe(); })};
}

}  // namespace

std::unique_ptr<ITestAction> Garden() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
