// An animal on a visit: it stands at an element until its stay is over, and sparkles until it is caught.
#pragma once

#include <memory>

#include "master/tables/animal.h"
#include "records/user/garden.h"
#include "scene/field_object.h"

namespace velmora {

class SkeletonAnimation;
struct SkeletonData;

class GardenAnimalProperty : public FieldObject {
 public:
  GardenAnimalProperty(const std::shared_ptr<const SkeletonData>& data, AnimalTargetDecorationMI target);

  TapPriority GetTapPriority() const override { return IsCaptured() ? TapPriority::Default : TapPriority::NewAnimal; }
  bool IsCaptured() const;

  const UserAnimalInfo& userAnimal() const { return _userAnimal; }
  // Restarts the stay timer; an animal whose stay is over leaves at once.
  void SetUserAnimal(const UserAnimalInfo& userAnimal);

  void PlayTapAnimation();
  void RemoveEffect() { _effectInstance.Destroy(); }

 private:
  void Leave();

  const AnimalTargetDecorationMI _target;
  std::shared_ptr<SkeletonAnimation> _skeletonAnimation;
  UserAnimalInfo _userAnimal;
  WorldObject _effectInstance;
  Subscription _stay;
};

// How long the visit has yet to last.
double SecondsLeft(const UserAnimalInfo& visit);

}  // namespace velmora
