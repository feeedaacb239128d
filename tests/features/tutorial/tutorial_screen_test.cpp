#include "features/tutorial/tutorial_screen.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "platform/ui/canvas.h"
#include "server/api/hooks.h"
#include "services/core/core_hooks.h"
#include "services/core/other_users.h"
#include "tests/support/interface_test.h"
#include "tests/support/scoped_value.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

class TutorialScreen : public InterfaceTest {};

// A step that waits on a tap of a guided button ends as a tap of that button is taken: after its press animation,
// with the click sound where the step asks for it (a button the step waits for) and without it under a finger. Under
// a finger the button itself takes no tap: the dummy laid over it does, and clicks it once its own press is over.
TEST_F(TutorialScreen, AGuidedTapEndsTheStepAfterThePressAsTheButtonsOwnTapWould) {
  const std::tuple<TutorialType, bool, int> cases[] = {
      {TutorialType::WaitButtonClick, false, 1},
      {TutorialType::TapGuideUILower, true, 0},
      {TutorialType::TapGuideUIUpper, true, 0},
  };
  for (const auto& [type, isGuided, sounds] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    int clicks = 0;
    const ScopedValue heard(CoreHooks().playClickSound, [&] { ++clicks; });
    const Widget sample = Widget::Instantiate("tutorial_target_sample", Canvas::Layer("samples", 0));
    const auto pressed = Record(Button(sample.Find("guidedButton")).OnClick());
    const auto screen = UIManager::CreateContent<TutorialUIScript>(UIManager::TutorialParent());
    const auto done =
        Record(screen->PlayTutorialObservable({.id = 1, .type = type, .targetName = "tutorialSampleButton"}));
    Advance(0.5);
    EXPECT_EQ(Look("guidedButton").at(0).isReachable, !isGuided);
    if (isGuided) Shot("tutorial_guided_button");
    const Vec2 centre = Look("guidedButton").at(0).rect.Center();
    ASSERT_TRUE(TryTap(Format("@{0},{1}", centre.x, centre.y), {{"settle", 0.0}}));
    Advance(0.02);
    EXPECT_THAT(*done, testing::IsEmpty()) << "the step ended before the press was over";
    EXPECT_EQ(pressed->size(), isGuided ? 0u : 1u);
    Advance(0.3);
    EXPECT_EQ(done->size(), 1u);
    EXPECT_EQ(pressed->size(), 1u);
    EXPECT_EQ(clicks, sounds);
    screen->widget().Destroy();
    sample.Destroy();
    Advance(0.1);
  }
}

// The partner's name of a sentence is asked of the server in whichever garden the step plays, with the loading view:
// in the player's own garden the partner is user 0, whom the server does not know, and the marker goes empty.
TEST_F(TutorialScreen, APartnersNameIsAskedForInEveryGarden) {
  const std::tuple<int64_t, std::string, std::string> cases[] = {
      {0, R"({"status":1,"result":{"userDataCommonList":[]}})", "=Hello , Aki!"},
      {21,
       R"({"status":1,"result":{"userDataCommonList":[{"user":{"id":21},"userDetail":{"userId":21,"name":"Mika"}}]}})",
       "=Hello Mika, Aki!"},
  };
  for (const auto& [shareUserId, answer, shown] : cases) {
    SCOPED_TRACE(shareUserId);
    ApplicationContext::ClearUserDataInfoFromCache(shareUserId);
    UserDataInfo& me = ApplicationContext::UserData();
    me.userDetail.emplace().name = "Aki";
    me.userGardenList = std::vector<UserGardenInfo>{{.id = 500, .userId = 10, .shareUserId = shareUserId}};
    ApplicationContext::SetUserId(10);
    ApplicationContext::SetCurrentUserGardenId(500);
    std::vector<HttpRequest> sent;
    int loadingViews = 0;
    const ScopedValue server(ApiHooks().sendHttp, [&](const HttpRequest& request) {
      sent.push_back(request);
      return Observable<HttpResponse>::Return({HttpRequestState::Finished, 200, answer});
    });
    const ScopedValue loading(ApiHooks().showLoadingView, [&] {
      ++loadingViews;
      return Hold();
    });
    const auto screen = UIManager::CreateContent<TutorialUIScript>(UIManager::TutorialParent());
    TutorialMB row{.id = 1, .type = TutorialType::Sentence};
    row.sentence.forms[0] = "Hello <pairUserName>, {0}!";
    screen->PlayTutorialObservable(row).Subscribe();
    Advance(3);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].url, testing::HasSubstr("user/getUserDataCommon"));
    EXPECT_THAT(sent[0].body, testing::HasSubstr(Format(R"("userIdList":[{0}])", shareUserId)));
    EXPECT_EQ(loadingViews, 1);
    EXPECT_TRUE(Sees(shown));
    screen->widget().Destroy();
    Advance(0.1);
  }
}

}  // namespace
}  // namespace velmora
