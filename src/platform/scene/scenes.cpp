/*
 * Keeps the scene definitions by name, and a list of loaded scenes with the handles of the objects
 * each one owns. Load adds an entry and runs the builder, Own files objects under the newest
 * entry, and Unload destroys them.
 */
#include "platform/scene/scenes.h"

#include "base/scheduler.h"
#include "platform/ui/canvas.h"

namespace velmora::Scenes {
namespace {

struct Loaded {
  std::string name;
  std::vector<SceneObject> objects;
};

std::map<std::string, Definition, std::less<>> definitions;
std::vector<Loaded> loaded;

}  // namespace

void Define(std::string name, Definition definition) { definitions[std::move(name)] = std::move(definition); }

void Preload(std::string_view name) {
  const auto definition = definitions.find(name);
  if (definition == definitions.end()) return;
  for (const std::string& templateName : definition->second.templates) Canvas::Precompile(templateName);
}

Observable<Unit> Prepared(std::string_view name) {
  const auto definition = definitions.find(name);
  if (definition == definitions.end() || definition->second.templates.empty()) return Observable<Unit>::Return();
  return Canvas::WhenPrecompiled(definition->second.templates);
}

void Load(std::string_view name, Mode mode) {
  if (mode == Mode::Replace) UnloadAll();
  // The entry must be there before build runs, or the objects that build hands to Own would go to
  // the scene underneath.
  loaded.push_back({.name = std::string(name)});
  const auto definition = definitions.find(name);
  if (definition != definitions.end() && definition->second.build) definition->second.build();
}

void Unload(std::string_view name) {
  // With a name loaded twice, this takes the earlier one. UnloadAll still ends, as each call
  // removes one entry.
  const auto scene = std::ranges::find(loaded, name, &Loaded::name);
  if (scene == loaded.end()) return;
  for (const SceneObject& object : scene->objects) object.Destroy();
  loaded.erase(scene);
}

void UnloadAll() {
  while (!loaded.empty()) Unload(loaded.back().name);
}

void Own(SceneObject object) {
  // With no scene loaded, a nameless entry takes the object, and the next replacing Load unloads
  // it.
  if (loaded.empty()) loaded.emplace_back();
  // Drops handles of destroyed objects, so the list doesn't grow with everything a long scene ever
  // made.
  std::erase_if(loaded.back().objects, [](const SceneObject& owned) { return !owned; });
  loaded.back().objects.push_back(std::move(object));
}

}  // namespace velmora::Scenes
