// The heart in the colour that a pair has chosen for its garden.
#pragma once

#include "base/format.h"
#include "master/enums/garden.h"

namespace velmora {

inline std::string GardenHeartAddress(GardenColorType color) {
  return Format("Icon/garden_heart_{0}", static_cast<int>(color));
}

}  // namespace velmora
