// Moves the app from scene to scene, and keeps the controller of the current one.
#pragma once

#include <memory>

#include "services/core/scenes/scene_loadable.h"
#include "services/core/scenes/scene_type.h"

namespace velmora::SceneLoader {

// Returns at once. A change that is still running is given up; a failure is shown, and leads to the title. A change to
// the title gives up the calls to the server made until then.
void ChangeScene(SceneType type, bool isAdditive = false);
void PreloadScene(SceneType type);
Observable<Unit> UnLoadAdditiveSceneAsObservable(SceneType type);

std::string NameOf(SceneType type);

// The scene whose controller was made last, and the last one that was entered whole.
SceneType activateSceneType();
SceneType loadedSceneType();
// The scene that the last change leads to, from the moment it was asked for.
SceneType requestedSceneType();
std::shared_ptr<ISceneLoadable> loadedController();
// A garden has been entered whole, past the title's start button, and nothing has left it for the title since.
bool IsInGarden();
// Emits each time that IsInGarden comes to hold.
Observable<Unit> EntersGarden();

}  // namespace velmora::SceneLoader
