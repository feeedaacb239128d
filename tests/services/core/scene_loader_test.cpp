/*
 * Runs the scene loader against fake controllers and hooks that write each call into one shared
 * list, so that a test can compare the whole order of a change of scene. It covers full changes,
 * scenes laid over another, the news of entering the garden, and failures that lead back to the
 * title. A change runs on over later frames, so each test starts it through ChangeTo, which also
 * moves the clock, and looks at the list afterwards. Most tests first go to a scene to start from
 * and then clear the list.
 */
#include "services/core/scenes/scene_loader.h"

#include "base/files.h"
#include "base/json.h"
#include "base/process_state.h"
#include "prefs/system.h"
#include "server/api/hooks.h"
#include "server/context/locale/text.h"
#include "services/core/core_hooks.h"
#include "services/core/downloads/local_files.h"
#include "services/core/other_users.h"
#include "tests/services/core/device_test.h"
#include "tests/support/log_sink.h"
#include "tests/support/logged_errors.h"
#include "ui/covers/dummy_canvas.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what the loader asks of it, as "<scene> <step>".
class FakeController : public ISceneLoadable {
 public:
  FakeController(SceneType type, std::vector<std::string>& steps, bool failsToActivate)
      : _name(SceneLoader::NameOf(type)), _steps(steps), _failsToActivate(failsToActivate) {}

  Observable<Unit> Activate(SceneParameters) override {
    // Written down before the failure, so an activation that fails still shows among the steps.
    _steps.push_back(_name + " Activate");
    if (_failsToActivate) return Observable<Unit>::Throw(std::runtime_error("The scene would not start."));
    return Observable<Unit>::Return();
  }
  Observable<Unit> Deactivate() override {
    _steps.push_back(_name + " Deactivate");
    return Observable<Unit>::Return();
  }
  void OnLoadComplete() override { _steps.push_back(_name + " OnLoadComplete"); }

 private:
  std::string _name;
  // The fixture's own list: the controllers of both scenes and the hooks write into it, which
  // gives one order across them all.
  std::vector<std::string>& _steps;
  bool _failsToActivate;
};

struct SceneLoaderTest : DeviceTest {
  SceneLoaderTest() { SetHooks(); }

  // Kept apart from the constructor because a test that resets the process state has to set the
  // hooks again.
  void SetHooks() {
    CoreHooks().makeController = [this](SceneType type) -> std::shared_ptr<ISceneLoadable> {
      // The splash stands for a scene that has no controller.
      if (type == SceneType::Splash) return nullptr;
      // While failingScene is empty it equals no scene, so none fails. The choice is made as the
      // controller is created, so a test must set failingScene before it asks for the change.
      return std::make_shared<FakeController>(type, steps, type == failingScene);
    };
    CoreHooks().destroyAllViews = [this] { steps.emplace_back("DestroyAll"); };
    ApiHooks().showNotice = [this](const std::string& title, const std::string& content) {
      notices.push_back(title + " " + content);
      // Finishes at once, as if the player had closed the notice, so the way back to the title is
      // not held up.
      return Observable<Unit>::Return();
    };
  }

  void ChangeTo(SceneType type, bool isAdditive = false) {
    SceneLoader::ChangeScene(type, isAdditive);
    // ChangeScene only sets the change going; the old scene is deactivated on a later frame and
    // the new one started after that.
    Pass(0.1);
  }

  std::vector<std::string> steps;
  std::vector<std::string> notices;
  std::optional<SceneType> failingScene;
};

TEST_F(SceneLoaderTest, AChangeLeavesTheOldSceneBeforeTheNewOneStarts) {
  ChangeTo(SceneType::Title);
  steps.clear();
  ChangeTo(SceneType::Garden);

  EXPECT_THAT(steps, ElementsAre("DestroyAll", "Title Deactivate", "Garden Activate", "Garden OnLoadComplete"));
  EXPECT_EQ(SceneLoader::loadedSceneType(), SceneType::Garden);
  EXPECT_EQ(SceneLoader::activateSceneType(), SceneType::Garden);
  EXPECT_THAT(notices, IsEmpty());
}

// A cover that the loader is handed, and whose removal it tells.
class StepCover : public DummyCanvas {
 public:
  // Finishes at once, so that no fade puts off the removal of the cover.
  Observable<Unit> PlayFadeOutAnimationObservable() override { return Observable<Unit>::Return(); }
};

TEST_F(SceneLoaderTest, TheCoverGoesOnceTheCameraIsSetBeforeTheSceneIsCleanedUp) {
  ChangeTo(SceneType::Title);
  // The cover is handed over by the controller of the scene being left, and the next change takes
  // it away.
  SceneLoader::loadedController()->param.dummyCanvas = std::make_shared<StepCover>();
  CoreHooks().setCameraMode = [this](SceneType) { steps.emplace_back("SetCamera"); };
  CoreHooks().removeCover = [this](DummyCanvas&) {
    steps.emplace_back("RemoveCover");
    return true;
  };
  steps.clear();
  // Puts the loader's own log lines among the calls, so that both are checked in one order. Every
  // line is also passed on, so the sink hides nothing from the other checks of the log.
  const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (line.starts_with("ChangeScene ")) steps.emplace_back(line);
    sink.PassOn(level, line);
  });

  ChangeTo(SceneType::Garden);

  // The lines for Activate and SetCamera come before the calls they tell of, but the one for the
  // cover comes only after removeCover has returned.
  EXPECT_THAT(
      steps, ElementsAre("DestroyAll", "Title Deactivate", "ChangeScene LoadScene: Garden", "ChangeScene Unload: Title",
                         "ChangeScene Activate: Garden", "Garden Activate", "ChangeScene SetCamera: Garden",
                         "SetCamera", "RemoveCover", "ChangeScene Destroy DummyCanvas: Garden",
                         "ChangeScene CleanUp: Garden", "Garden OnLoadComplete"));
}

TEST_F(SceneLoaderTest, AnAdditiveSceneKeepsTheViewsAndHandsBackTheControllerBelow) {
  ChangeTo(SceneType::Garden);
  // Held to show later that the very same controller comes back, not a new one for the same scene.
  const std::shared_ptr<ISceneLoadable> garden = SceneLoader::loadedController();
  steps.clear();

  ChangeTo(SceneType::Battle, /*isAdditive=*/true);
  EXPECT_THAT(steps, ElementsAre("Battle Activate", "Battle OnLoadComplete"));
  // The two types part here: the loaded scene remains the one below, and only the activated one
  // becomes the battle.
  EXPECT_EQ(SceneLoader::loadedSceneType(), SceneType::Garden);
  EXPECT_EQ(SceneLoader::activateSceneType(), SceneType::Battle);

  steps.clear();
  SceneLoader::UnLoadAdditiveSceneAsObservable(SceneType::Battle).Subscribe();
  Pass(0.1);
  EXPECT_THAT(steps, ElementsAre("Battle Deactivate"));
  EXPECT_EQ(SceneLoader::loadedController(), garden);
  // Unloading hands back the controller but does not set this type back to the garden.
  EXPECT_EQ(SceneLoader::activateSceneType(), SceneType::Battle);

  // Nothing is left to return to.
  steps.clear();
  bool isDone = false;
  // With no scene on top the observable still finishes, so whoever waits for it is not left
  // hanging, and the garden is not deactivated by mistake.
  SceneLoader::UnLoadAdditiveSceneAsObservable(SceneType::Battle).Subscribe([&] { isDone = true; });
  Pass(0.1);
  EXPECT_TRUE(isDone);
  EXPECT_THAT(steps, IsEmpty());
  EXPECT_EQ(SceneLoader::loadedController(), garden);
}

TEST_F(SceneLoaderTest, WhoeverWaitsForTheGardenHearsOfEachEntryWhole) {
  std::vector<bool> entries;  // whether the garden was entered whole when told
  // Asks at the very moment of the news, so an entry told too early would be recorded as false.
  const auto watch = SceneLoader::EntersGarden().Subscribe([&] { entries.push_back(SceneLoader::IsInGarden()); });
  ChangeTo(SceneType::Title);
  EXPECT_THAT(entries, IsEmpty());
  ChangeTo(SceneType::Garden);
  EXPECT_THAT(entries, ElementsAre(true));
  // A scene over the garden leaves the player in it, and one back at the title ends the stay.
  ChangeTo(SceneType::Battle, /*isAdditive=*/true);
  ChangeTo(SceneType::Title);
  EXPECT_THAT(entries, ElementsAre(true));
  EXPECT_FALSE(SceneLoader::IsInGarden());
  ChangeTo(SceneType::Garden);
  // The stay ended at the title, so this entry is told as a new one; the battle over the garden
  // had added none.
  EXPECT_THAT(entries, ElementsAre(true, true));

  // Nobody who waited before the process was put back as it starts is told of an entry after.
  ProcessState::ForgetAll();
  // The reset drops the hooks as well, and without them the loader would get no fake controllers.
  SetHooks();
  ChangeTo(SceneType::Garden);
  EXPECT_TRUE(SceneLoader::IsInGarden());
  EXPECT_THAT(entries, ElementsAre(true, true));
}

// The next to sign in may be another player, to whom the server shows others otherwise.
TEST_F(SceneLoaderTest, TheReturnToTheTitleForgetsWhatThePlayerSawOfOthers) {
  // Puts another player's data into the cache, as if the player had just looked at them.
  const auto seeRen = [] { UserDataCacheManager::Set(FromJson<UserDataInfo>(R"({"user": {"id": 8}})")); };
  ChangeTo(SceneType::Garden);
  seeRen();
  ChangeTo(SceneType::Battle, /*isAdditive=*/true);
  // Neither a scene laid over the garden nor a full change back to it clears the cache; only the
  // title does.
  ChangeTo(SceneType::Garden);
  EXPECT_TRUE(UserDataCacheManager::Get(8)) << "forgotten within the sign-in";
  ChangeTo(SceneType::Title);
  EXPECT_FALSE(UserDataCacheManager::Get(8));
}

TEST_F(SceneLoaderTest, AFailedChangeClearsTheDownloadsAndLeadsToTheTitle) {
  ChangeTo(SceneType::Title);
  // The file and the flag below are there to be cleared: without them the checks after the failure
  // would hold even if nothing had been removed.
  WriteFileAtomically(LocalFiles::PersistentAssetsPath() + "/master/ItemMB.json.gz", "tables");
  LocalPrefsUtil::System::HaveTriedFirstDownload.Set(true);
  failingScene = SceneType::Garden;
  steps.clear();
  AllowError("Error ChangeScene: The scene would not start.");

  ChangeTo(SceneType::Garden);

  EXPECT_THAT(notices, ElementsAre(Text("[ERROR]") + " " + Text("[CHANGE_SCENE_ERROR_MESSAGE]")));
  EXPECT_FALSE(FolderExists(LocalFiles::PersistentAssetsPath()));
  EXPECT_FALSE(LocalPrefsUtil::System::HaveTriedFirstDownload.Get());
  // The second DestroyAll belongs to the change back to the title. The garden is deactivated there
  // although its activation failed, and it never hears OnLoadComplete. The title's new controller
  // starts normally, since only the garden is set to fail.
  EXPECT_THAT(steps, ElementsAre("DestroyAll", "Title Deactivate", "Garden Activate", "DestroyAll", "Garden Deactivate",
                                 "Title Activate", "Title OnLoadComplete"));
  EXPECT_EQ(SceneLoader::loadedSceneType(), SceneType::Title);
}

TEST_F(SceneLoaderTest, ASceneWithoutAControllerFailsLikeAnyOther) {
  ChangeTo(SceneType::Title);
  steps.clear();
  std::vector<std::string> lines;
  const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    // Errors are kept whatever their wording, because the first one does not start with
    // ChangeScene.
    if (level == LogLevel::Error || line.starts_with("ChangeScene")) lines.emplace_back(line);
    sink.PassOn(level, line);
  });
  // This text is also part of the later line that starts with Error ChangeScene, so it allows
  // both.
  AllowError("The new scene must have a SceneController");

  ChangeTo(SceneType::Splash);

  // The change goes on to the activation as any other before it fails; then it goes back to the title.
  ASSERT_GE(lines.size(), 5U);
  // Only the first five lines are compared; those after them come from the way back to the title.
  // The missing controller is told while loading, yet the title is still unloaded before the
  // activation fails.
  EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 5),
              ElementsAre("ChangeScene LoadScene: Splash", "The new scene must have a SceneController",
                          "ChangeScene Unload: Title", "ChangeScene Activate: Splash",
                          "Error ChangeScene: The new scene must have a SceneController"));

  EXPECT_THAT(notices, ElementsAre(Text("[ERROR]") + " " + Text("[CHANGE_SCENE_ERROR_MESSAGE]")));
  EXPECT_EQ(SceneLoader::loadedSceneType(), SceneType::Title);
}

}  // namespace
}  // namespace velmora
