/*
 * Plays the title screen and the scene covers step by step and checks what is on screen at chosen
 * moments. Canvases are created through UIManager, their animations are started by subscribing,
 * and Advance moves time on; a recorded value marks the end of an animation. Several checks sit
 * just before and just after a computed end, so a changed duration has to be carried over into the
 * sums here.
 */
#include "base/observable_ops.h"
#include "tests/support/interface_test.h"
#include "ui/covers/title_canvas.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_hooks.h"

namespace velmora {
namespace {

using Covers = InterfaceTest;

TEST_F(Covers, TheTitleTellsItsStoryAndFadesAway) {
  const auto title = UIManager::CreateContent<DummyTitleCanvas>();
  const auto cloud = UIManager::CreateContent<TitleCloud>();
  UIManager::CreateContent<TapToStartButton>(title->GetStartButtonBase());
  UIManager::CreateContent<CacheClearButton>(UIManager::DialogParent());
  Shot("title_cover");

  // The logo's two fades, five pictures of which one stays longer, and three groups fading.
  const auto story = Record(title->ShowConceptEffectObservable());
  Advance(4);
  Shot("title_concept");
  EXPECT_FALSE(Sees("tap_to_start_button"));
  // The story lasts 1.2 + 11.5 + 1.7 + 0.9 = 15.3 seconds. With 4 already spent this step is 11.2
  // and stops at 15.2, still without an end; the next 0.4 passes it.
  Advance(2 * 0.6 + 5 * 2.3 + 1.7 + 3 * 0.3 - 4 - 0.1);
  EXPECT_TRUE(story->empty());
  Advance(0.4);
  EXPECT_EQ(story->size(), 1u);
  EXPECT_TRUE(Sees("tap_to_start_button"));

  UIHooks().moveCameraIntoGarden = [](float seconds) { return Delay(seconds); };
  // Merge passes on the end of each fade: one has come by 2.2 seconds, with the title already
  // inactive, and the other by 2.6.
  const auto fades = Record(Merge(title->PlayFadeOutAnimationObservable(), cloud->PlayFadeOutAnimationObservable()));
  Advance(2.2);
  EXPECT_EQ(fades->size(), 1u);
  EXPECT_FALSE(title->widget().IsActive());
  Advance(0.4);
  EXPECT_EQ(fades->size(), 2u);
}

TEST_F(Covers, ATapSkipsOnePictureOfTheStory) {
  UIManager::CreateContent<DummyTitleCanvas>()->ShowConceptEffectObservable().Subscribe();
  Tap("screenButton");
  EXPECT_TRUE(Sees("[CONCEPT_GROW]"));
  EXPECT_FALSE(Sees("[CONCEPT_MEET]"));
}

TEST_F(Covers, SceneCoversFadeInAndOutInASecond) {
  const std::shared_ptr<FadingDummyCanvas> covers[] = {UIManager::CreateContent<DummyGardenCanvas>(),
                                                       UIManager::CreateContent<DummyBattleCanvas>(),
                                                       UIManager::CreateContent<DummySimulatedGardenCanvas>()};
  for (const auto& cover : covers) {
    cover->PlayFadeInAnimationObservable().Subscribe();
    // The extra tenth lets the alpha settle at exactly 1 or 0, as the equality checks need.
    Advance(1.1);
    EXPECT_EQ(cover->widget().Alpha(), 1);
    Shot(cover->widget().Name());
    cover->PlayFadeOutAnimationObservable().Subscribe();
    Advance(1.1);
    EXPECT_EQ(cover->widget().Alpha(), 0);
  }
}

}  // namespace
}  // namespace velmora
