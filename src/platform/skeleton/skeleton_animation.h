// The component that plays a skeleton on a world object or in a SpriteView of the interface.
//
//   const auto hen = object.Add<SkeletonAnimation>(SkeletonData::Load("Garden/Object/Animal/3/skeleton"));
//   hen->state().SetAnimation(0, "peck", true);
//
// To fade or scale the figure, fade or scale its object.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/scene/scene_object.h"
#include "platform/skeleton/animation_state.h"

namespace velmora {

class SkeletonAnimation : public Component {
 public:
  // `view` is for a SpriteView: the part of the skeleton's space (picture units, y up) that fills it.
  // Throws without data.
  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data, Rect view = {});

  Skeleton& skeleton() { return _skeleton; }
  const Skeleton& skeleton() const { return _skeleton; }
  AnimationState& state() { return _state; }
  const SkeletonData& data() const { return _skeleton.data(); }

  // What the track plays; empty for nothing.
  std::string_view AnimationName(int track) const;
  // 0 for an animation that the data lacks.
  float DurationOf(std::string_view animation) const;

  // Shows the current pose and skin without waiting for the next frame.
  void Redraw();

  // How many poses a second the scenery of a scene at rest needs, far fewer than the frames: each has it drawn again.
  static constexpr int kIdlePosesPerSecond = 12;

  float timeScale = 1;
  // Poses shown a second, all figures at the same rate in the same frame; 0 shows one in every frame.
  int posesPerSecond = 0;
  // Whether what it plays in the world is the life of a figure at rest, as the breath of one that stands: it is posed
  // in every frame that comes, but brings none at the full rate, so that at rest it moves in the steps of the rest.
  bool isAtRest = false;

 private:
  void Awake() override;
  void OnDestroy() override;

  Skeleton _skeleton;
  AnimationState _state;
  Rect _view;
  int64_t _lastPose = -1;
  // What the object showed before the last pose, whose room the next fills.
  std::vector<Sprite> _sprites;
};

}  // namespace velmora
