// The developer tools of the garden scene: rebuilding its parts one by one, and the simulated garden.
#include "base/log.h"
#include "base/scheduler.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "services/core/scenes/scene_loader.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/covers/dummy_canvas.h"
#include "ui/framework/layers.h"

namespace velmora::DebugActionSets {
namespace {

// The simulated garden's avatar wears other tops than the player's, so that the two gardens are told apart.
constexpr int64_t kSimulatedTopsId = 20031020;
constexpr int kFarmReloads = 4;
constexpr double kReloadDelaySeconds = 3;

Observable<Unit> ReloadFarmFourTimes() {
  // Each pass waits one second and then awaits the reload to its end, so two reloads of this loop
  // never overlap. Four passes take at least four seconds.
  for (int i = 0; i < kFarmReloads; ++i) {
    co_await Delay(1);
    Log("reload farm!");
    co_await GardenManager::ReloadFarmObservable();
  }
  co_return {};
}

// Shared by the reload tools that run once. The text is taken by value because it is logged only
// after the three-second delay, when the caller's string is long gone; the reload itself is passed
// as a function pointer and starts after the log line.
Observable<Unit> ReloadLater(std::string line, Observable<Unit> (*reload)()) {
  co_await Delay(kReloadDelaySeconds);
  Log(line);
  co_await reload();
  co_return {};
}

Observable<Unit> EnterSimulatedGarden() {
  const auto cover = UIManager::CreateContent<DummySimulatedGardenCanvas>(UIManager::WindowParent());
  // The next scene gets its own user data object, shared through the pointer, in place of a
  // reference to the application's.
  auto copy = std::make_shared<UserDataInfo>(ApplicationContext::UserData());
  if (copy->userAvatar) copy->userAvatar->topsId = kSimulatedTopsId;
  // The scene's parameters are filled before the change of scene. With no loaded controller they
  // are left out, and the fade and the change still run.
  if (const auto scene = SceneLoader::loadedController()) {
    scene->param.userData = copy;
    scene->param.dummyCanvas = cover;
  }
  // Awaited so that the cover has fully faded in before the scene is swapped behind it.
  co_await cover->PlayFadeInAnimationObservable();
  SceneLoader::ChangeScene(SceneType::SimulatedGarden);
  co_return {};
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Reload, "reload farm", [] { ReloadFarmFourTimes().Subscribe(); }),
      MakeEntry(Reload, "reload element",
                [] { ReloadLater("reload element!", &GardenManager::ReloadElementObservable).Subscribe(); }),
      MakeEntry(Reload, "reload cloud",
                [] { ReloadLater("reload cloud!", &GardenManager::ReloadCloudObservable).Subscribe(); }),
      MakeEntry(Reload, "reload obje",
                [] { ReloadLater("reload obje!", &GardenManager::ReloadObjeObservable).Subscribe(); }),
      MakeEntry(Reload, "reload background",
                [] { ReloadLater("reload background!", &GardenManager::RefreshBackgroundObservable).Subscribe(); }),
      MakeEntry(Develop, "シミューレ―ション庭シーンへの遷移", [] { EnterSimulatedGarden().Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Garden() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
