/*
 * Takes a skeleton from the pool, dresses it and decides in which order its animations may replace
 * one another. Dressing comes first, since Play, fades and flips find nothing to act on without a
 * skeleton; Dispose hands it back. Idle, walk, actions, balloon and final poses all go through
 * Play onto the main track. The shared _state arbitrates: an action sets it, its completion clears
 * it, and the per-frame update starts idle only while it is Default. Walking ignores the state and
 * cuts an action short.
 */
#include "avatar/character_animation.h"

#include <cmath>
#include <utility>

#include "avatar/avatar_pool.h"
#include "base/format.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"

namespace velmora {
namespace {

constexpr int kEmptyTrack = 0;
constexpr int kMainTrack = 1;
constexpr float kTrackMix = 0.2f;
constexpr float kFadeTime = 0.5f;

constexpr float kStandingSpeed = 0.01f;
constexpr std::string_view kBalloonAnimationName = "000_balloon";
constexpr double kBalloonRiseTime = 1.2;
constexpr double kBalloonUnseenTime = 0.6;

}  // namespace

void CharacterAnimationBase::SetAnimationObject(const AvatarAnimationAsset& asset, bool initAnimation) {
  // Dressing overwrites the names, so a base animation set earlier through SetAnimationNameInfo
  // has to be set again afterwards.
  _animationNameInfo = asset.animationNameInfo;
  if (!_skeletonAnimation) {
    _skeletonAnimation = _avatarPool->Spawn(object());
    if (!_skeletonAnimation) return;
    // Only a freshly taken skeleton starts transparent. One that is dressed anew keeps its alpha,
    // and its fade-in starts from there.
    if (initAnimation) AnimationObject().SetAlpha(0);
  }
  AnimationObject().SetScale(asset.scale);
  asset.Dress(_skeletonAnimation->skeleton());
  Init(initAnimation);
}

void CharacterAnimationBase::Init(bool enableFadeInAnimation) {
  AnimationObject().SetLocalPosition({});
  // The flip may have been chosen before there was a skeleton to mirror, so the stored value is
  // applied here.
  SetFlipX(_flipX);
  _state = RenderState::Default;
  _skeletonAnimation->Redraw();
  if (enableFadeInAnimation) DoFade(true, false);
}

void CharacterAnimationBase::Dispose() {
  // The fade has to end before the skeleton goes back, or it would go on changing the alpha of an
  // object that the pool may hand out again.
  _fade.Kill();
  // Emptying the pointer first makes a second call harmless, as when OnDestroy follows an explicit
  // Dispose.
  if (const auto skeleton = std::exchange(_skeletonAnimation, nullptr)) _avatarPool->Despawn(*skeleton);
}

void CharacterAnimationBase::OnDestroy() { Dispose(); }

AnimationState::Entry CharacterAnimationBase::Play(std::string_view animationName, bool loop, bool skipSameAnimation) {
  if (ConstSettings::IsEnabledSkeletonAliveCheck() >= 1 && !IsSkeletonAlive()) return nullptr;
  if (disableAnimation || !_skeletonAnimation) {
    LogWarning(disableAnimation ? "Animation is disabled" : "AnimationState is null");
    return nullptr;
  }
  AnimationState& tracks = _skeletonAnimation->state();
  // The entry already playing is returned untouched, so it keeps its own loop setting whatever
  // `loop` says here.
  if (skipSameAnimation && CurrentAnimationName() == animationName) return tracks.GetCurrent(kMainTrack);
  // Checked before the tracks are touched: an unknown name leaves the current animation running.
  if (!_skeletonAnimation->data().FindAnimation(animationName)) return nullptr;

  tracks.SetEmptyAnimation(kEmptyTrack, kTrackMix);
  _skeletonAnimation->isAtRest = animationName == _animationNameInfo.idle;
  return tracks.SetAnimation(kMainTrack, animationName, loop);
}

// Also without a skeleton: Play then warns that there is nothing to animate, in every frame until there is.
void CharacterAnimationBase::PlayIdleUnlessActing() {
  // Called in every frame, so the same idle must be skipped; otherwise it would restart each time
  // and never get past its first frame.
  if (_state == RenderState::Default) Play(_animationNameInfo.idle, true, true);
}

Observable<int64_t> CharacterAnimationBase::PlayActionObservable(int64_t actionId) {
  const ActionMB* action = GetMasterOf<ActionMB>().Get(actionId);
  // The same animation already playing is joined, as a pose that loops; only one that has played through stays on the
  // track without ever completing again, and starts over.
  const bool hasPlayedThrough = [&] {
    const auto current = _skeletonAnimation ? _skeletonAnimation->state().GetCurrent(kMainTrack) : nullptr;
    return current && !current->loop && current->trackTime >= current->animationEnd();
  }();
  // Held weakly, so that waiting does not keep an entry alive which the track has dropped. An
  // unknown action and a refused Play both end up expired here.
  const std::weak_ptr<TrackEntry> playing = action ? Play(action->animationName, false, !hasPlayedThrough) : nullptr;
  if (playing.expired()) co_return actionId;

  _state = RenderState::Action;
  co_await Observable<Unit>::Create([this, playing](Observer<Unit> observer) {
    auto& onComplete = playing.lock()->onComplete;
    // Joining a playing action chains the callbacks, so both waiters are told. The state is reset
    // before either of them, because a waiter may start the next action, and its Action state must
    // not be overwritten.
    onComplete = [this, observer, earlier = std::move(onComplete)] {
      _state = RenderState::Default;
      if (earlier) earlier();
      observer.Finish();
    };
  });
  co_return actionId;
}

void CharacterAnimationBase::JumpToFinalFrame(std::string_view animationName) {
  if (const auto entry = Play(animationName, false, true)) {
    // Time at the end and no mixing show the last pose at once instead of blending towards it. The
    // state is left as it is.
    entry->trackTime = entry->animationEnd();
    entry->mixDuration = 0;
  }
}

float CharacterAnimationBase::GetAnimationDuration(std::string_view animationName) const {
  const auto* animation = _skeletonAnimation ? _skeletonAnimation->data().FindAnimation(animationName) : nullptr;
  if (animation) return animation->duration;
  Log(Format("アニメーションが見つからないため再生時間を０に返します。AnimationName: {0}", animationName));
  return 0;
}

void CharacterAnimationBase::DoFade(bool isFadeIn, bool withoutAnimation) {
  if (!_skeletonAnimation) return;
  const float alpha = isFadeIn ? 1 : 0;
  // Also needed before an instant change, which a fade still running would overwrite in its next
  // step.
  _fade.Kill();
  if (withoutAnimation) {
    AnimationObject().SetAlpha(alpha);
  } else {
    _fade = Tween::Fade(AnimationObject(), alpha, kFadeTime);
  }
}

void CharacterAnimationBase::SetFlipX(bool flipX) {
  _flipX = flipX;
  if (_skeletonAnimation) _skeletonAnimation->skeleton().scaleX = flipX ? -1 : 1;
}

bool CharacterAnimationBase::IsSkeletonAlive() const { return AnimationObject().IsActiveInHierarchy(); }

WorldObject CharacterAnimationBase::AnimationObject() const {
  return _skeletonAnimation ? WorldObject(_skeletonAnimation->sceneObject()) : WorldObject();
}

std::string_view CharacterAnimationBase::CurrentAnimationName() const {
  return _skeletonAnimation ? _skeletonAnimation->AnimationName(kMainTrack) : std::string_view();
}

std::optional<Vec2> CharacterAnimationBase::FindBone(std::string_view boneName) const {
  return _skeletonAnimation ? _skeletonAnimation->skeleton().BonePosition(boneName) : std::nullopt;
}

void GardenCharacterAnimation::Awake() {
  // The old position starts at zero; without this the first frame would count as a step from the
  // origin.
  ForgetMovement();
  OnUpdate([this] { PlayDefaultAnimation(); });
}

void GardenCharacterAnimation::StartDefaultAnimation() {
  ForgetMovement();
  _canPlayDefaultAnimation = true;
}

void GardenCharacterAnimation::PlayDefaultAnimation() {
  // A frame without elapsed time would divide by zero. It leaves the old position alone, so its
  // movement counts in the next frame.
  if (!_canPlayDefaultAnimation || Time::Delta() <= 0) return;
  const Vec3 movement = (object().Position() - _oldPosition) / Time::Delta();
  ForgetMovement();
  // Speed is in units per second: 0.05 units in 0.02 seconds give 2.5, which is walking. Height is
  // ignored, so moving straight up or down counts as standing.
  if (std::abs(movement.x) <= kStandingSpeed && std::abs(movement.z) <= kStandingSpeed) return PlayIdleUnlessActing();

  Play(_animationNameInfo.walk, true, true);
  SetFlipX(movement.x > 0);
  // A walk that replaced an action also lost its completion callback, so the state has to be reset
  // here or idle would stay blocked.
  _state = RenderState::Default;
}

Observable<Unit> GardenCharacterAnimation::PlayBalloonMovingActionObservable(bool withoutFadeIn) {
  _state = RenderState::Action;
  // The hold resets the state even when the observable is dropped halfway.
  const Hold acting([this] { _state = RenderState::Default; });
  Play(kBalloonAnimationName, true, true);
  co_await Delay(kBalloonRiseTime);
  // The fade takes 0.5 of the 0.6 seconds waited below, so the avatar is fully invisible from 1.7
  // to 1.8 seconds after the start.
  DoFade(false, false);
  co_await Delay(kBalloonUnseenTime);
  if (!withoutFadeIn) DoFade(true, false);
  co_return {};
}

void BattleCharacterAnimation::Awake() {
  OnUpdate([this] { PlayIdleUnlessActing(); });
}

}  // namespace velmora
