/*
 * Animates the two kinds of bird and dims the scene behind the one in battle. Both rest in a
 * looping waiting animation at the ambient pose rate; a tap or finish animation plays once on the
 * same track and hands back to waiting when it completes. ShowWaitingBird sets up the skeleton
 * that GardenQuestHintBirdProperty looks up in Awake, so it has to run first, while
 * BattleBirdProperty loads its own.
 */
#include "scene/birds.h"

#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"
#include "scene/garden_scenery.h"

namespace velmora {
namespace {

constexpr int kTrack = 1;
constexpr std::string_view kWaitingAnimation = "waiting";
constexpr float kMaxGrayOutAlpha = 0.7f;
// The dimming panel is drawn at 99, one below this, so a bird in the foreground stays bright while
// one at -10 is dimmed with the rest.
constexpr int kForegroundOrder = 100;
constexpr int kBackgroundOrder = -10;

void Wait(SkeletonAnimation& bird) {
  bird.state().SetAnimation(kTrack, kWaitingAnimation, true);
  bird.posesPerSecond = kAmbientStepsPerSecond;
}

void PlayOnceThenWait(SkeletonAnimation& bird, std::string_view animation) {
  const AnimationState::Entry entry = bird.state().SetAnimation(kTrack, animation, false);
  if (!entry) return;
  bird.posesPerSecond = 0;
  // Starts the animation at once, without blending from the previous one.
  entry->mixDuration = 0;
  entry->onComplete = [&bird] { Wait(bird); };
}

}  // namespace

void GardenQuestHintBirdProperty::Awake() { _skeletonAnimation = object().Get<SkeletonAnimation>(); }

void GardenQuestHintBirdProperty::PlayTapAnimation() { PlayOnceThenWait(*_skeletonAnimation, "tap"); }

void BattleBirdProperty::Awake() {
  constexpr float kReach = 60;
  _backgroundGrayOutPanel = object().CreateChild("backgroundGrayOutPanel");
  _backgroundGrayOutPanel.SetPolygons(
      {{{{-kReach, -kReach}, {kReach, -kReach}, {kReach, kReach}, {-kReach, kReach}}, {0.1f, 0.08f, 0.15f}}});
  _backgroundGrayOutPanel.SetDrawOrder({0, kForegroundOrder - 1});
  _backgroundGrayOutPanel.SetAlpha(0);
  _skeletonAnimation = object().Add<SkeletonAnimation>(SkeletonData::Load("Battle/Bird/BattleBird"));
  PlayWaitingAnimation();
}

Observable<Unit> BattleBirdProperty::DOFadeBackgroundGrayOutPanelObservable(bool isFadeIn, float time) {
  return Tween::Fade(_backgroundGrayOutPanel, isFadeIn ? kMaxGrayOutAlpha : 0, time).Finished();
}

void BattleBirdProperty::SetSortingOrder(bool isForeGround) {
  object().SetDrawOrder({0, isForeGround ? kForegroundOrder : kBackgroundOrder});
}

void BattleBirdProperty::PlayWaitingAnimation() { Wait(*_skeletonAnimation); }

void BattleBirdProperty::PlayFinishAnimation() { PlayOnceThenWait(*_skeletonAnimation, "finish"); }

void ShowWaitingBird(const WorldObject& object, std::string_view address) {
  Wait(*object.Add<SkeletonAnimation>(SkeletonData::Load(address)));
  object.SetCollider(StandingBox(1.4f, 1.7f));
}

}  // namespace velmora
