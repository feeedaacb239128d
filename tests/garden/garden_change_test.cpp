// The move to another of the player's gardens behind its cover, and the way back to the title when it cannot finish.
#include "shell/screen/garden_change.h"
#include "server/api/hooks.h"
#include "server/context/application_context.h"
#include "services/core/core_hooks.h"
#include "services/core/scenes/scene_loader.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

// Stands for the title, which this fixture does not have.
class TitleStandIn : public ISceneLoadable {
 public:
  explicit TitleStandIn(int& activations) : _activations(activations) {}
  Observable<Unit> Activate(SceneParameters) override {
    ++_activations;
    return Observable<Unit>::Return();
  }
  Observable<Unit> Deactivate() override { return Observable<Unit>::Return(); }
  void OnLoadComplete() override {}

 private:
  int& _activations;
};

class GardenChangeTest : public GardenTest {
 protected:
  GardenChangeTest() {
    sharedGardenId = Pair().currentGardenId;
    ApplicationContext::SetAndSaveCurrentUserGardenId(ApplicationContext::userGardenId());
    EnterGarden();
    CoreHooks().makeController = [this](SceneType type) -> std::shared_ptr<ISceneLoadable> {
      EXPECT_EQ(type, SceneType::Title);
      return std::make_shared<TitleStandIn>(titleActivations);
    };
  }

  int64_t sharedGardenId = 0;
  int titleActivations = 0;
};

// Makes the change fail, and answers what the request layer asks on the way.
struct ChangeFailure {
  std::string name;
  std::function<void(DevServer&)> fail;
  std::function<void(Screen&)> answer = [](Screen&) {};
};

void PrintTo(const ChangeFailure& failure, std::ostream* out) { *out << failure.name; }

class AFailedChange : public GardenChangeTest, public testing::WithParamInterface<ChangeFailure> {};

TEST_P(AFailedChange, IsToldOverItsCoverAndLeadsToTheTitle) {
  GetParam().fail(server);
  const auto ended = Record(GardenChange::GoToGardenObservable(sharedGardenId));
  GetParam().answer(*this);
  WaitFor("[GARDEN_LOAD_FAILED]");
  EXPECT_TRUE(Sees("dummy_garden_canvas")) << "the dialog stands over the cover, not over the half-built garden";
  Shot("garden_change_failed_" + GetParam().name);
  EXPECT_EQ(titleActivations, 0);
  Tap("common_dialog/okButton");
  Advance(1);
  EXPECT_EQ(titleActivations, 1);
  EXPECT_EQ(ended->size(), 1u);
  EXPECT_FALSE(Sees("[GARDEN_LOAD_FAILED]"));
}

INSTANTIATE_TEST_SUITE_P(
    , AFailedChange,
    testing::Values(
        // The call is given up: it ends with neither an answer nor an error.
        ChangeFailure{"retry_declined",
                      [](DevServer& server) { server.Inject({.path = "user/data", .error = {.errorCode = 503}}); },
                      [](Screen& screen) {
                        screen.WaitFor("[SERVER_ERROR_TITLE]");
                        screen.Tap("closeButton");
                      }},
        ChangeFailure{"call_threw",
                      [](DevServer&) {
                        const auto send = ApiHooks().sendHttp;
                        ApiHooks().sendHttp = [send](HttpRequest request) {
                          if (!request.url.ends_with("user/data/")) return send(std::move(request));
                          return Observable<HttpResponse>::Throw(std::runtime_error("the line was cut"));
                        };
                      }}),
    [](const testing::TestParamInfo<ChangeFailure>& info) { return info.param.name; });

// A failure whose own answer returns to the title needs no second word: the title comes once, and the garden's failure
// is not told over it.
TEST_F(GardenChangeTest, AFailureThatReturnsToTheTitleItselfIsNotToldTwice) {
  ApiHooks().returnToTitle = [] { SceneLoader::ChangeScene(SceneType::Title); };
  server.Inject({.path = "user/data", .status = WebApiStatusCode::Maintenance});
  const auto ended = Record(GardenChange::GoToGardenObservable(sharedGardenId));
  WaitFor("[NOW_MAINTENANCE]");
  Tap("common_dialog/okButton");
  Advance(2);
  EXPECT_EQ(titleActivations, 1);
  EXPECT_FALSE(Sees("[GARDEN_LOAD_FAILED]"));
  EXPECT_TRUE(ended->empty());
}

}  // namespace
}  // namespace velmora
