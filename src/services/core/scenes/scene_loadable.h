// The controller of a scene: it prepares the scene, finishes its start and releases it.
#pragma once

#include <memory>

#include "base/observable.h"

namespace velmora {

class DummyCanvas;
struct BattleSceneParameters;
struct UserDataInfo;

// What the scene that is left hands to the one that is entered.
struct SceneParameters {
  // The cover over the change. The scene loader destroys it after the activation.
  std::shared_ptr<DummyCanvas> dummyCanvas;
  bool isShowStartButton = true;
  std::shared_ptr<BattleSceneParameters> battle;
  // The record that the simulated garden is built from.
  std::shared_ptr<const UserDataInfo> userData;
};

class ISceneLoadable : public std::enable_shared_from_this<ISceneLoadable> {
 public:
  virtual ~ISceneLoadable() = default;

  virtual Observable<Unit> Activate(SceneParameters parameters) = 0;
  virtual Observable<Unit> Deactivate() = 0;
  virtual void OnLoadComplete() = 0;
  virtual void OnLowMemoryAlert() {}

  // For the next scene.
  SceneParameters param;
};

}  // namespace velmora
