// One figure made from shared skeleton data: its pose, its skin and tints, and the pictures that result.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/graphics/pictures.h"
#include "platform/skeleton/skeleton_data.h"

namespace velmora {

// How far each bone and slot is from the setup pose.
struct SkeletonPose {
  struct Bone {
    float x = 0;
    float y = 0;
    float turn = 0;
    float scaleX = 1;
    float scaleY = 1;
  };
  struct Slot {
    float alpha = 1;
    std::string_view attachment;  // points into the skeleton data
  };

  std::vector<Bone> bones;
  std::vector<Slot> slots;

  void Apply(const SkeletalAnimation& animation, float time);
  void MoveTowards(const SkeletonPose& other, float amount);
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *_data; }
  const Skin& skin() const { return _skin; }

  void SetSkin(Skin skin) { _skin = std::move(skin); }
  // False, and no change, when the data has no such skin.
  bool SetSkin(std::string_view name);
  void SetSlotTint(int32_t slot, Color tint) { _tints.at(slot) = tint; }

  void ResetPose();
  // Also takes the tints off.
  void SetToSetupPose();

  // Both are in the space of sprites: picture units from the skeleton's origin, y up.
  std::optional<Vec2> BonePosition(std::string_view name) const;
  std::vector<Sprite> Sprites(float scale = 1) const;
  // The same into `sprites`, whose room, and that of the addresses in it, serves again: a figure posed again and again
  // then asks the allocator for nothing.
  void FillSprites(std::vector<Sprite>& sprites, float scale = 1) const;

  SkeletonPose pose;
  float scaleX = 1;  // -1 faces the other way

 private:
  void BoneTransforms(std::vector<Affine>& transforms) const;

  std::shared_ptr<const SkeletonData> _data;
  Skin _skin;
  std::vector<Color> _tints;
  // Room for the workings of a pose, kept from one to the next: a skeleton is read by one thread at a time, even where
  // it is const.
  mutable std::vector<Affine> _bones;
  mutable std::vector<const RegionAttachment*> _shown;
};

}  // namespace velmora
