// Animation settings, in seconds. Only the developer's animation test changes them.
#pragma once

#include "base/process_state.h"

namespace velmora::UIConfig {

inline Resettable<float> footerAnimationTime{0.1f};
inline Resettable<float> windowAnimationTime{0.1f};
inline Resettable<float> dialogAnimationTime{0.1f};
inline Resettable<float> scrollAnimationTime{0.6f};
inline Resettable<float> focusAnimationTime{0.2f};

inline Resettable<float> openLocalScale{1};
inline Resettable<float> closeLocalScale{1};

// How far windows slide, in world units.
inline Resettable<float> frameOutPosition{10};
inline constexpr float kCanvasUnitsPerWorldUnit = 192;

}  // namespace velmora::UIConfig
