// The controller of the simulated garden: a garden built from a record handed over by the scene before, with a window
// of its own, and none of the real garden's start.
#pragma once

#include <memory>

#include "services/core/scenes/scene_loadable.h"

namespace velmora {

class GardenPlayer;

class SimulatedGardenGameController : public ISceneLoadable {
 public:
  Observable<Unit> Activate(SceneParameters parameters) override;
  Observable<Unit> Deactivate() override;
  void OnLoadComplete() override {}

 private:
  void Dispose();

  std::shared_ptr<DummyCanvas> _dummyCanvas;
  std::shared_ptr<GardenPlayer> _player;
};

}  // namespace velmora
