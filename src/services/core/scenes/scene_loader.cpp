#include "services/core/scenes/scene_loader.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "platform/scene/scenes.h"
#include "server/api/connection.h"
#include "server/api/hooks.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/core_hooks.h"
#include "services/core/error_reports.h"
#include "services/core/resource_manager.h"

namespace velmora::SceneLoader {
namespace {

SceneType activated = SceneType::Splash;
SceneType loaded = SceneType::Splash;
SceneType requested = SceneType::Splash;
std::shared_ptr<ISceneLoadable> controller;
std::shared_ptr<ISceneLoadable> previousController;
Subscription runningChange;

Subject<Unit>& Entering() {
  static Subject<Unit> entering;
  return entering;
}

// Moves `scene` to `type`, telling whoever waits for a garden once one has been entered whole.
void Enter(SceneType& scene, SceneType type) {
  const bool wasInGarden = IsInGarden();
  scene = type;
  if (!wasInGarden && IsInGarden()) Entering().OnNext();
}

// Back at the splash, with no controller, no change running and nobody waiting for a garden, as at the start of the
// process.
const ForgetWithProcess kForget([] {
  runningChange.Dispose();
  controller = previousController = nullptr;
  activated = loaded = requested = SceneType::Splash;
  Entering().Detach();
});

void LogStep(std::string_view step, SceneType type) { Log(Format("ChangeScene {0}: {1}", step, NameOf(type))); }

Observable<Unit> Change(SceneType type, bool isAdditive) {
  // The views of the scene that is left close as the change is asked for, before a frame can show or tap them again.
  if (!isAdditive) CoreHooks().destroyAllViews();
  // Whoever asked is still in the middle of its own step.
  co_await NextFrame();
  // Back at the title, what the scene left had started ends with its views: a call that it made is not sent or not
  // answered, so that no dialog of the old garden opens over the sign-in, which empties the user data. What the player
  // saw of others goes with the sign-in, for the next may be another's.
  if (type == SceneType::Title && !isAdditive) {
    APIConnection::AbandonCallsMadeSoFar();
    ProcessState::ForgetSignIn();
  }
  if (controller && !isAdditive) co_await controller->Deactivate();
  const SceneParameters parameters = controller ? std::exchange(controller->param, {}) : SceneParameters();

  LogStep("LoadScene", type);
  // The views of the scene left are gone by now. Its templates compiled ahead are waited for while the frames go on,
  // and with them what the other threads need of this one, such as the server's certificate checked.
  co_await Scenes::Prepared(NameOf(type));
  Scenes::Load(NameOf(type), isAdditive ? Scenes::Mode::Additive : Scenes::Mode::Replace);
  if (!isAdditive) SlackManager::OnSceneReplaced();
  Enter(activated, type);
  ApplicationContext::SetSimulationMode(type == SceneType::SimulatedGarden);
  previousController = isAdditive ? controller : nullptr;
  controller = CoreHooks().makeController(type);
  constexpr auto kNoController = "The new scene must have a SceneController";
  if (!controller) LogError(kNoController);
  LogStep("Unload", loaded);

  // The cover goes once the new scene's camera is in place; a change that fails on the way takes it away too, for
  // nothing else would.
  Hold cover([canvas = parameters.dummyCanvas, type] {
    if (canvas && CoreHooks().removeCover(*canvas)) LogStep("Destroy DummyCanvas", type);
  });
  LogStep("Activate", type);
  // Without a controller the change fails here, as a failed activation does.
  if (!controller) throw std::logic_error(kNoController);
  co_await controller->Activate(parameters);
  LogStep("SetCamera", type);
  CoreHooks().setCameraMode(type);
  cover.Release();
  LogStep("CleanUp", type);
  if (!isAdditive) Enter(loaded, type);
  controller->OnLoadComplete();
  co_return {};
}

Observable<Unit> ErrorChangeScene(std::exception_ptr error) {
  LogError("Error ChangeScene: " + ErrorMessage(error));
  ResourceManager::RefreshAssetSystem();
  ResourceManager::CacheClear();
  co_await ApiHooks().showNotice(Text("[ERROR]"), Text("[CHANGE_SCENE_ERROR_MESSAGE]"));
  ChangeScene(SceneType::Title);
  co_return {};
}

}  // namespace

void ChangeScene(SceneType type, bool isAdditive) {
  requested = type;
  runningChange.Dispose();
  runningChange =
      Change(type, isAdditive).Subscribe([] {}, [](std::exception_ptr error) { ErrorChangeScene(error).Subscribe(); });
}

void PreloadScene(SceneType type) { Scenes::Preload(NameOf(type)); }

Observable<Unit> UnLoadAdditiveSceneAsObservable(SceneType type) {
  if (!previousController) {
    Log("not found additive scene.");
    co_return {};
  }
  co_await controller->Deactivate();
  Scenes::Unload(NameOf(type));
  controller = std::exchange(previousController, nullptr);
  co_return {};
}

std::string NameOf(SceneType type) {
  constexpr const char* kNames[] = {"Splash", "Title", "Garden", "Battle", "SimulatedGarden"};
  return kNames[static_cast<int>(type)];
}

SceneType activateSceneType() { return activated; }
SceneType loadedSceneType() { return loaded; }
SceneType requestedSceneType() { return requested; }
bool IsInGarden() { return std::min(loaded, activated) >= SceneType::Garden; }
Observable<Unit> EntersGarden() { return Entering().AsObservable(); }
std::shared_ptr<ISceneLoadable> loadedController() { return controller; }

}  // namespace velmora::SceneLoader
