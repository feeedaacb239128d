// A piece of scenery that grows through phases as tasks are completed, and may wear a decoration. It is shown either as
// a skeleton or as a still picture.
#pragma once

#include <memory>

#include "records/user/garden.h"
#include "scene/field_object.h"

namespace velmora {

class GardenAnimalProperty;
class SkeletonAnimation;

class GardenElementProperty : public FieldObject {
 public:
  explicit GardenElementProperty(UserElementInfo userElement) : userElement(std::move(userElement)) {}

  Observable<Unit> SetAnimationObservable(int trackNo, int phaseNumber, bool isLoop);
  Observable<Unit> ShowSpriteObservable(int phaseNumber);
  // Fits the ground that avatars walk around, and the box that takes taps, to the phase.
  void SetObstacle(int phaseNumber);
  void SetFunctionalProperty(int phaseNumber);

  void ChangeDecoration(int64_t decorationId, bool isPlayAnimation);
  int64_t decorationId() const { return _decorationId; }

  // After `playTime`, plays the change to the next phase; emits `durationTime` after that has ended.
  Observable<Unit> PlayTaskCompleteAnimationObservable(float playTime, float durationTime);

  UserElementInfo userElement;

 private:
  Vec2 SizeInPhase(int phaseNumber) const;
  void PlayDecorationTransitionAnimation();

  std::shared_ptr<SkeletonAnimation> _animation;
  WorldObject _image;
  WorldObject _obstacle;
  int64_t _decorationId = 0;
};

}  // namespace velmora
