// Draws one avatar, with its pet, into a picture.
#pragma once

#include <optional>
#include <vector>

#include "avatar/avatar_animation_asset.h"
#include "platform/graphics/bitmap.h"

namespace velmora {

class CharacterThumbnailBase {
 public:
  // What the picture shows, in pixels from between the avatar's feet, y up.
  static constexpr Rect kView{-225, -45, 450, 820};

  // Poses the avatar on a skeleton of its own. False when there is no skeleton data.
  bool SetAnimationObject(const AvatarAnimationAsset& asset);
  // Places the outfit's pet, if it has one, before or behind the avatar.
  void AddPet(const AvatarOutfit& outfit);

  Bitmap Render(int pixelWidth, int pixelHeight) const;

 private:
  std::vector<Sprite> _sprites;
};

}  // namespace velmora
