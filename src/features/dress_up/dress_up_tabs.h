// The four tabs of the dress-up window, by the value each has in its template.
#pragma once

namespace velmora::DressUpTabs {

inline constexpr int kFashion = 0, kFace = 1, kPose = 2, kPet = 3;

}  // namespace velmora::DressUpTabs
