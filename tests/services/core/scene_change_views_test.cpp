// A change of scene closes the views of the scene that it leaves before it waits for the next scene to be ready.
#include <gmock/gmock.h>

#include "base/hold.h"
#include "features/title/title_loader.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "services/core/core_hooks.h"
#include "services/core/scenes/scene_loader.h"
#include "tests/driver/ui_test.h"
#include "ui/framework/layers.h"

namespace velmora {
namespace {

class Controller : public ISceneLoadable {
 public:
  explicit Controller(std::vector<std::string>& steps) : _steps(steps) {}
  Observable<Unit> Activate(SceneParameters) override {
    _steps.emplace_back("Activate");
    return Observable<Unit>::Return();
  }
  Observable<Unit> Deactivate() override {
    _steps.emplace_back("Deactivate");
    return Observable<Unit>::Return();
  }
  void OnLoadComplete() override {}

 private:
  std::vector<std::string>& _steps;
};

class SceneChangeViews : public UiTest {};

TEST_F(SceneChangeViews, TheOldViewsCloseWhileTheNextScenesTemplatesAreStillCompiling) {
  std::vector<std::string> steps;
  CoreHooks().makeController = [&](SceneType) { return std::make_shared<Controller>(steps); };
  CoreHooks().destroyAllViews = [&] { steps.emplace_back("DestroyAll"); };
  SceneLoader::ChangeScene(SceneType::Title);
  Advance(0.1);
  steps.clear();

  const std::vector<std::string> templates = {"cover_sample", "controls_sample", "no_such_sample"};
  const std::string garden = SceneLoader::NameOf(SceneType::Garden);
  Scenes::Define(garden, {.templates = templates});
  // The definitions last for the process; the tests after this one find the garden without templates of its own.
  const Hold undefine([garden] { Scenes::Define(garden, {}); });
  bool isCompiled = false;
  SceneLoader::PreloadScene(SceneType::Garden);
  Canvas::WhenPrecompiled(templates).Subscribe([&](Unit) { isCompiled = true; });
  SceneLoader::ChangeScene(SceneType::Garden);
  // The views close as the change is asked for; the scene left is deactivated on the next frame.
  EXPECT_THAT(steps, testing::ElementsAre("DestroyAll"));
  // The frame after the asking.
  Advance(1.0 / 60);
  ASSERT_FALSE(isCompiled) << "the templates compiled too soon for this test to tell";
  EXPECT_THAT(steps, testing::ElementsAre("DestroyAll", "Deactivate"));

  for (int frame = 0; frame < 300 && !isCompiled; ++frame) Advance(1.0 / 60);
  Advance(0.1);
  EXPECT_THAT(steps, testing::ElementsAre("DestroyAll", "Deactivate", "Activate"));
  EXPECT_EQ(SceneLoader::loadedSceneType(), SceneType::Garden);
}

// Tells the order in which the windows of the window layer are closed.
class ClosingWindow : public WidgetScript {
 public:
  void OnDestroy() override { closed->push_back(name); }

  std::vector<std::string>* closed = nullptr;
  std::string name;
};

TEST_F(SceneChangeViews, TheTitleClosesTheWindowsLeftOverTheLastOneFirst) {
  std::vector<std::string> closed;
  for (const char* name : {"first", "second", "third"}) {
    const auto window = Widget::Instantiate("tap_blocker", UIManager::WindowParent()).Add<ClosingWindow>();
    window->closed = &closed;
    window->name = name;
  }
  bool isActivated = false;
  TitleLoader().Activate({}).Subscribe([&](Unit) { isActivated = true; });
  EXPECT_TRUE(isActivated);
  Advance(0.1);
  EXPECT_THAT(closed, testing::ElementsAre("third", "second", "first"));
}

}  // namespace
}  // namespace velmora
