// The fixture for tests of the garden scene: a registered user, signed in to a real server from this process.
#pragma once

#include "scene/background_loader.h"
#include "shell/start/garden_game_controller.h"
#include "tests/support/dev_server.h"
#include "tests/support/interface_test.h"

namespace velmora {

class GardenPlayer;

class GardenTest : public InterfaceTest {
 protected:
  explicit GardenTest(DevServer::Options options = {});

  // As the scene loader does, without a title.
  void EnterGarden();
  // Fetches the user data and builds the garden anew.
  void Rebuild();
  // Runs frames until the flow has ended.
  void Run(const Observable<Unit>& flow);
  void CompleteTask(int64_t taskId);
  // Pairs the user with a new one, and makes their garden the current one.
  ApiUser Pair();

  void LookAt(Vec2 place, float height);
  // The target of a gesture at a point of the world.
  static std::string At(Vec3 point);
  static WorldObject Object(std::string_view name) { return WorldObject(SceneObject::FindByName(name)); }
  static std::shared_ptr<BackgroundLoader> loader() { return BackgroundLoader::Find(); }
  static std::shared_ptr<GardenPlayer> avatar();

  DevServer server;
  std::shared_ptr<GardenGameController> controller = std::make_shared<GardenGameController>();
};

}  // namespace velmora
