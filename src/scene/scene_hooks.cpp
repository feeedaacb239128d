/*
 * Gives every caller the same hook table, built on first use.
 */
#include "scene/scene_hooks.h"

#include "base/process_state.h"

namespace velmora {

SceneHookTable& SceneHooks() {
  static Resettable<SceneHookTable> hooks;
  return *hooks;
}

}  // namespace velmora
