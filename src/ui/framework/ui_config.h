// Animation settings, in seconds. Only the developer's animation test changes them.
#pragma once

namespace velmora::UIConfig {

inline float footerAnimationTime = 0.1f;
inline float windowAnimationTime = 0.1f;
inline float dialogAnimationTime = 0.1f;
inline float scrollAnimationTime = 0.6f;
inline float focusAnimationTime = 0.2f;

inline float openLocalScale = 1;
inline float closeLocalScale = 1;

// How far windows slide, in world units.
inline float frameOutPosition = 10;
inline constexpr float kCanvasUnitsPerWorldUnit = 192;

}  // namespace velmora::UIConfig
