// Scenes: named sets of objects that come and go together. One more scene may be loaded over the current one.
// An object that was never handed to a scene outlives them all.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/observable.h"
#include "platform/scene/scene_object.h"

namespace velmora::Scenes {

struct Definition {
  // Makes the objects that the scene starts with.
  std::function<void()> build;
  // The templates that Preload has compiled ahead of their first use.
  std::vector<std::string> templates;
};

enum class Mode { Replace, Additive };

// A scene that was never defined starts empty.
void Define(std::string name, Definition definition);

// Has the scene's templates compiled on a worker thread, without showing anything of it.
void Preload(std::string_view name);
// Completes once what Preload began is done, while the frames go on; at once for a scene never preloaded.
Observable<Unit> Prepared(std::string_view name);
void Load(std::string_view name, Mode mode = Mode::Replace);
void Unload(std::string_view name);
void UnloadAll();

// Makes the object end with the scene that was loaded last.
void Own(SceneObject object);

}  // namespace velmora::Scenes
