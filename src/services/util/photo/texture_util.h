// Pictures made from pictures: sprites of art, copies drawn through a material, and resizing by a factor with a choice
// of how the new pixels are sampled.
#pragma once

#include <functional>
#include <string_view>

#include "platform/graphics/bitmap.h"

namespace velmora::TextureUtil {

enum class ImageFilterMode { Nearest, Biliner, Average };

// What a picture is drawn through: each pixel's colour is replaced by what the material makes of it.
using Material = std::function<Color(Color)>;

// The whole picture, pivot at its centre; the plain white picture when the address has none.
Sprite CreateSprite(std::string_view texturePath);
Bitmap CreateTextureWithMaterialApplied(const Bitmap& texture, const Material& material);
// A sprite of a drawn copy of the sprite's picture, placed and pivoted as the sprite. The copy stays registered under
// the new sprite's address until that is unregistered.
Sprite CreateSpriteWithMaterialApplied(const Sprite& sprite, const Material& material);

// Sides are rounded half to even. A factor that leaves a side without pixels gives an empty bitmap.
Bitmap ResizeTexture(const Bitmap& source, ImageFilterMode filterMode, float scale);

}  // namespace velmora::TextureUtil
