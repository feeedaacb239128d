// What src/core asks of the folders above it. src/app fills these in; until then no scene has a controller, so a change
// of scene fails, the camera stays as it is and error reports show an empty screen.
#pragma once

#include <memory>

#include "base/hook.h"
#include "core/error_reports.h"
#include "core/scenes/scene_loadable.h"
#include "core/scenes/scene_type.h"

namespace velmora {

struct CoreHookTable {
  // Null for a scene that has no controller.
  Hook<std::shared_ptr<ISceneLoadable>(SceneType)> makeController;
  Hook<void(SceneType)> setCameraMode;
  // What is on screen, for an error report.
  Hook<BuildInfo::ScreenState()> screenState;
};

CoreHookTable& CoreHooks();

}  // namespace velmora
