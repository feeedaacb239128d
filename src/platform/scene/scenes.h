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
  // The templates that Preload compiles ahead of time.
  std::vector<std::string> templates;
};

enum class Mode { Replace, Additive };

// A scene that was never defined starts empty.
void Define(std::string name, Definition definition);

// Prepares a scene over the next frames without showing anything of it.
Observable<Unit> Preload(std::string name);
void Load(std::string_view name, Mode mode = Mode::Replace);
void Unload(std::string_view name);
void UnloadAll();

// Makes the object end with the scene that was loaded last.
void Own(SceneObject object);

}  // namespace velmora::Scenes
