// Resizes a picture by a factor, with a choice of how the new pixels are sampled.
#pragma once

#include "platform/graphics/bitmap.h"

namespace velmora::TextureUtil {

enum class ImageFilterMode { Nearest, Biliner, Average };

// Sides are rounded half to even. A factor that leaves a side without pixels gives an empty bitmap.
Bitmap ResizeTexture(const Bitmap& source, ImageFilterMode filterMode, float scale);

}  // namespace velmora::TextureUtil
