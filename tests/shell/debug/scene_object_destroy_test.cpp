// A destroyed object leaves the screen at once; its behaviour hears of it at the end of the frame.
#include <gmock/gmock.h>

#include "base/log.h"
#include "base/scheduler.h"
#include "platform/world/world_object.h"
#include "tests/driver/ui_test.h"
#include "tests/support/log_sink.h"

namespace velmora {
namespace {

// Notes each moment of its life that the scene layer reports in the log.
class Animal : public Component {
 public:
  bool isDestroyed = false;

 protected:
  void Awake() override {
    Log("Awake Animal");
    OnUpdate([] { Log("Update Animal"); });
  }
  void OnDestroy() override {
    Log("OnDestroy Animal");
    isDestroyed = true;
  }
};

class SceneObjectDestroyTests : public UiTest {};

TEST_F(SceneObjectDestroyTests, SceneObjectDestroyTest) {
  std::vector<std::string> lines;
  const ScopedLogSink reading([&](LogLevel, std::string_view line) {
    if (line.ends_with("Animal") && (lines.empty() || lines.back() != line)) lines.emplace_back(line);
  });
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
  EXPECT_THAT(lines, testing::ElementsAre("Awake Animal", "Update Animal", "OnDestroy Animal"));
}

// The pattern to copy for a new fixture: a set-up and a tear-down that each let a frame pass, a plain test and one
// that spans frames.
class TemplateTests : public UiTest {
 protected:
  void SetUp() override { Advance(1.0 / 60); }
  void TearDown() override { Advance(1.0 / 60); }
};

TEST_F(TemplateTests, TemplateTest) { EXPECT_TRUE(true); }

TEST_F(TemplateTests, TemplateRoutineTest) {
  EXPECT_TRUE(true);
  Advance(1.0 / 60);
  EXPECT_THAT(true, testing::IsTrue());
}

}  // namespace
}  // namespace velmora
