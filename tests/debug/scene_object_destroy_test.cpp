// A destroyed object leaves the screen at once; its behaviour hears of it at the end of the frame.
#include "base/log.h"
#include "base/scheduler.h"
#include "platform/world/world_object.h"
#include "tests/driver/ui_test.h"

namespace velmora {
namespace {

// Notes each moment of its life in the log.
class Animal : public Component {
 public:
  bool isDestroyed = false;

 protected:
  void Awake() override { Log("Awake Animal"); }
  void OnDestroy() override {
    Log("OnDestroy Animal");
    isDestroyed = true;
  }
};

class SceneObjectDestroyTests : public UiTest {};

TEST_F(SceneObjectDestroyTests, SceneObjectDestroyTest) {
  const WorldObject object = WorldObject::Create("animal");
  object.Add<Animal>();
  const std::shared_ptr<Animal> animal = object.Get<Animal>();
  ASSERT_TRUE(animal);
  Advance(0.05);
  EXPECT_TRUE(object);

  object.Destroy();
  EXPECT_FALSE(object);
  EXPECT_FALSE(animal->isDestroyed);
  Advance(0.05);

  EXPECT_TRUE(animal->isDestroyed);
  EXPECT_FALSE(animal->sceneObject());
}

}  // namespace
}  // namespace velmora
