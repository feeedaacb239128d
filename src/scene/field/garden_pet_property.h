// A pet: it follows its avatar, dozes off when nothing happens, and can be frozen beside the avatar for a picture.
#pragma once

#include <memory>

#include "avatar/garden_player_parts.h"
#include "master/tables/animal.h"
#include "scene/field_object.h"

namespace velmora {

class GardenPlayer;
class NavigationAgent;
class SkeletonAnimation;
struct UserAvatarInfo;

class GardenPetProperty : public AvatarPet {
 public:
  void Init(const PetMB& pet, const std::shared_ptr<GardenPlayer>& player);
  int64_t petId() const { return _pet ? _pet->id : 0; }

  void PlayWaitAnimation(bool isSetSleepAnimationTimer);
  void PlayTapAnimation();

  void DoFade(bool isFadeIn, bool withoutAnimation) override;
  void FlipX(bool isRight) override;
  void Warp(Vec3 position, bool isAddInitialOffset) override;
  Observable<Unit> PlayWarpBalloonAndFadeAnimationObservable(bool withoutFadeIn) override;
  Observable<Unit> PlayWarpMoveAnimationObservable(Vec3 playerDestination) override;
  WorldObject GetMeshRenderer() const override { return _body; }

  // Stands still at the place beside the avatar that the outfit names, until LeaveThumbnailPosition.
  void SetThumbnailPosition(const UserAvatarInfo& userAvatar);
  void LeaveThumbnailPosition();

 private:
  void Follow();
  void Face();
  void SetRoaming(bool isRoaming);
  void PlayLoop(const std::string& animation);
  void PlayOnceThenWait(const std::string& animation);

  const PetMB* _pet = nullptr;
  std::weak_ptr<GardenPlayer> _player;
  WorldObject _body;
  std::shared_ptr<SkeletonAnimation> _skeletonAnimation;
  std::shared_ptr<NavigationAgent> _agent;
  std::optional<Vec3> _followedPosition;
  float _oldX = 0;
  bool _isRoaming = true;
  Subscription _sleepAnimationTimer;
};

// Takes the taps on a pet. It lies on a child of the pet's object.
class GardenPetCollider : public FieldObject {
 public:
  std::shared_ptr<GardenPetProperty> gardenPetProperty() const { return object().Parent().Get<GardenPetProperty>(); }
};

}  // namespace velmora
