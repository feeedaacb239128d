/*
 * Decides what a tap in the garden does from the kind of field object it hit. Kinds are tried in a
 * fixed order, and the result tells the caller whether the tap was used up.
 */
#include "garden/scene/taps/tap_dispatch.h"

#include "avatar/garden_player.h"
#include "base/not_built_yet.h"
#include "garden/scene/field/garden_avatar_property.h"
#include "garden/scene/field/garden_farm_property.h"

namespace velmora {
namespace {

// Long enough for a second tap, which zooms instead.
constexpr double kWalkDelay = 0.3;

// Null when the hit object is of another kind, so the result serves directly as a condition.
template <class Kind>
std::shared_ptr<Kind> As(const FieldHit& hit) {
  return std::dynamic_pointer_cast<Kind>(hit.fieldObject);
}

}  // namespace

bool DispatchTap(GardenPlayerInput& input, const FieldHit& hit, Vec2, bool isIgnoreGardenAvatar) {
  if (As<GardenAvatarProperty>(hit)) {
    if (!isIgnoreGardenAvatar) NotBuiltYet("OnClickGardenAvatar");
    // The one case that gives false: an avatar that is to be ignored leaves the tap unused.
    return !isIgnoreGardenAvatar;
  }
  // Tested before screenshot mode, so a tap on the ground still makes the player walk in that
  // mode.
  if (As<GardenAreaProperty>(hit)) {
    input.player()->DelayMove(hit.point, kWalkDelay);
  } else if (input.isScreenShotMode() || As<GardenGrayOutPanelProperty>(hit)) {
    return true;
  } else if (As<GardenFarmProperty>(hit)) {
    NotBuiltYet("OnClickGardenFarm");
  } else {
    NotBuiltYet("The tap handlers of objes, elements, animals, mines and spots");
  }
  return true;
}

}  // namespace velmora
