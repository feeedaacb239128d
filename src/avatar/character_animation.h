// Shows one avatar in a scene and plays its animations.
#pragma once

#include <memory>
#include <string_view>

#include "avatar/avatar_animation_asset.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"
#include "platform/world/world_object.h"

namespace velmora {

class AvatarPool;

class CharacterAnimationBase : public WorldScript {
 public:
  enum class RenderState { Default, Action };

  void SetAvatarPool(std::shared_ptr<AvatarPool> pool) { _avatarPool = std::move(pool); }
  // The first call takes a skeleton from the pool, later ones dress it anew. With `initAnimation` it fades in.
  void SetAnimationObject(const AvatarAnimationAsset& asset, bool initAnimation);
  void SetAnimationNameInfo(AnimationNameInfo info) { _animationNameInfo = std::move(info); }
  // Gives the skeleton back to the pool.
  void Dispose();

  // Null when nothing plays.
  AnimationState::Entry Play(std::string_view animationName, bool loop, bool skipSameAnimation);
  // Emits the id once the action has played, and at once when it cannot play. An action cut short is abandoned.
  Observable<int64_t> PlayActionObservable(int64_t actionId);
  void JumpToFinalFrame(std::string_view animationName);
  float GetAnimationDuration(std::string_view animationName) const;

  void DoFade(bool isFadeIn, bool withoutAnimation);
  // An avatar that is not flipped faces left.
  void SetFlipX(bool flipX);
  bool flipX() const { return _flipX; }

  RenderState state() const { return _state; }
  bool IsSkeletonAlive() const;
  // The object that draws the skeleton; absent before the first dressing.
  WorldObject AnimationObject() const;
  std::string_view CurrentAnimationName() const;
  // Where a bone is, in the skeleton's own units.
  std::optional<Vec2> FindBone(std::string_view boneName) const;

  bool disableAnimation = false;

 protected:
  void PlayIdleUnlessActing();

  AnimationNameInfo _animationNameInfo;
  RenderState _state = RenderState::Default;

 private:
  void OnDestroy() override;
  void Init(bool enableFadeInAnimation);

  std::shared_ptr<AvatarPool> _avatarPool;
  std::shared_ptr<SkeletonAnimation> _skeletonAnimation;
  Tween _fade;
  bool _flipX = false;
};

// Walks while its object moves and stands otherwise.
class GardenCharacterAnimation : public CharacterAnimationBase {
 public:
  // The lift-off of a warp.
  Observable<Unit> PlayBalloonMovingActionObservable(bool withoutFadeIn);

  void StopDefaultAnimation() { _canPlayDefaultAnimation = false; }
  void StartDefaultAnimation();
  // Keeps a jump of position from counting as a step.
  void ForgetMovement() { _oldPosition = object().Position(); }

 private:
  void Awake() override;
  void PlayDefaultAnimation();

  Vec3 _oldPosition;
  bool _canPlayDefaultAnimation = true;
};

class BattleCharacterAnimation : public CharacterAnimationBase {
 private:
  void Awake() override;
};

}  // namespace velmora
