// The pictures of the garden that the camera mode takes: the garden as it is seen, or the player's avatar and pet
// alone.
#pragma once

#include <optional>

#include "platform/graphics/bitmap.h"

namespace velmora::GardenScreenShot {

// Nothing while the garden has no avatar.
std::optional<Bitmap> Take(bool isAvatarScreenShot, bool isHideBackground);

}  // namespace velmora::GardenScreenShot
