// The bird that hints at quests, and the one that presides over a battle.
#pragma once

#include "scene/field_object.h"

namespace velmora {

class SkeletonAnimation;

// Shows a bird's skeleton at rest on the object, with a collider.
void ShowWaitingBird(const WorldObject& object, std::string_view address);

// For an object that shows a waiting bird.
class GardenQuestHintBirdProperty : public FieldObject {
 public:
  void PlayTapAnimation();

 private:
  void Awake() override;

  std::shared_ptr<SkeletonAnimation> _skeletonAnimation;
};

class BattleBirdProperty : public FieldObject {
 public:
  // The panel dims whatever lies behind the bird.
  Observable<Unit> DOFadeBackgroundGrayOutPanelObservable(bool isFadeIn, float time);
  void SetSortingOrder(bool isForeGround);
  void PlayWaitingAnimation();
  void PlayFinishAnimation();

 private:
  void Awake() override;

  WorldObject _backgroundGrayOutPanel;
  std::shared_ptr<SkeletonAnimation> _skeletonAnimation;
};

}  // namespace velmora
