// What is in the garden only to be looked at: plants in the wind, light on the water, butterflies and clouds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/skeleton/skeleton_animation.h"
#include "platform/world/world.h"
#include "scene/garden_layout.h"

namespace velmora {

// The garden's own life, its plants in the wind and the figures that only idle, moves in steps, all of them in the
// same frame.
inline constexpr int kAmbientStepsPerSecond = SkeletonAnimation::kIdlePosesPerSecond;

// Only what the camera sees is moved.
class GardenScenery : public WorldScript {
 public:
  explicit GardenScenery(const GardenLayout& layout);

 private:
  struct Piece {
    WorldObject object;
    Vec3 place;
    float sway = 0;
  };

  void Awake() override;
  void Plant(const GardenLayout::Scenery& scenery);
  void Animate() const;

  std::vector<Piece> _plants;
  std::vector<Piece> _glints;
  std::vector<Piece> _butterflies;
  int64_t _lastStep = -1;
};

// Only its picture drifts, which leaves the object to whoever clears the clouds away.
class DriftingCloud : public WorldScript {
 public:
  explicit DriftingCloud(std::string picture) : _picture(std::move(picture)) {}

 private:
  void Awake() override;
  void Drift() const;

  std::string _picture;
  int64_t _lastStep = -1;
};

}  // namespace velmora
