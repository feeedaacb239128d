#include "scene/scene_hooks.h"

namespace velmora {

SceneHookTable& SceneHooks() {
  static SceneHookTable hooks;
  return hooks;
}

}  // namespace velmora
