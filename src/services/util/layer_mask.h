// The layers of the world, by which cameras choose what to draw and rays what to hit.
#pragma once

#include <cstdint>

#include "base/describe.h"
#include "platform/world/world.h"

namespace velmora {

// Each value is a bit position in the camera's mask, so a new layer needs an unused number below
// 32.
VELMORA_ENUM(LayerMaskType, uint8_t, Default = 0, TransparentFX = 1, IgnoreRaycast = 2, Water = 3, UI = 4, Player = 5,
             PlayerOther = 6, FieldObject = 7, Field = 8, AvatarThumbnailCamera = 9, Scenario = 10, ScenarioUI = 11,
             DebugUI = 12, FieldObjectUI = 13);

namespace LayerMaskUtil {

constexpr int GetLayerIndex(LayerMaskType layer) { return static_cast<int>(layer); }
// Turns the position into a single bit: UI is 4, so its mask is 1 << 4 = 16.
constexpr uint32_t GetMask(LayerMaskType layer) { return 1u << GetLayerIndex(layer); }

void ChangeLayersRecursively(const WorldObject& root, LayerMaskType layer);

}  // namespace LayerMaskUtil

namespace CameraExtensions {

constexpr bool LayerCullingIncludes(const Camera& camera, LayerMaskType layer) {
  return (camera.cullingMask & LayerMaskUtil::GetMask(layer)) != 0;
}
constexpr void LayerCullingAllHide(Camera& camera) { camera.cullingMask = 0; }
constexpr void LayerCullingShow(Camera& camera, LayerMaskType layer) {
  camera.cullingMask |= LayerMaskUtil::GetMask(layer);
}
// The inverted mask has every bit set but this layer's, so the others keep their state.
constexpr void LayerCullingHide(Camera& camera, LayerMaskType layer) {
  camera.cullingMask &= ~LayerMaskUtil::GetMask(layer);
}
constexpr void LayerCullingToggle(Camera& camera, LayerMaskType layer) {
  camera.cullingMask ^= LayerMaskUtil::GetMask(layer);
}
// Flips only when the current state differs from isOn, so repeating a call with the same value
// changes nothing.
constexpr void LayerCullingToggle(Camera& camera, LayerMaskType layer, bool isOn) {
  if (LayerCullingIncludes(camera, layer) != isOn) LayerCullingToggle(camera, layer);
}

}  // namespace CameraExtensions

}  // namespace velmora
