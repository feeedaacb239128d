/*
 * Sends a tap to the handler for the kind of object it hit. The kinds are tried by cast in a fixed
 * order, and the first branch that fits decides. The result tells the caller whether the tap is
 * used up. Handlers that return a flow are started here without waiting, so true may come back
 * while their work still runs.
 */
#include "shell/taps/tap_dispatch.h"

#include "avatar/garden_player.h"
#include "scene/birds.h"
#include "scene/field/garden_animal_property.h"
#include "scene/field/garden_avatar_property.h"
#include "scene/field/garden_element_property.h"
#include "scene/field/garden_farm_property.h"
#include "scene/field/garden_mine_manager.h"
#include "scene/field/garden_pet_property.h"
#include "scene/placed_objects.h"
#include "shell/taps/avatar_taps.h"
#include "shell/taps/creature_taps.h"
#include "shell/taps/element_taps.h"
#include "shell/taps/farm_taps.h"
#include "shell/taps/obje_taps.h"
#include "shell/taps/spot_taps.h"

namespace velmora {
namespace {

// Long enough for a second tap, which zooms instead.
constexpr double kWalkDelay = 0.3;

template <class Kind>
std::shared_ptr<Kind> As(const FieldHit& hit) {
  // Null when the object is of another kind, which is what lets the chain below go on to its next
  // test.
  return std::dynamic_pointer_cast<Kind>(hit.fieldObject);
}

}  // namespace

bool DispatchTap(GardenPlayerInput& input, const FieldHit& hit, Vec2 trackPosition, bool isIgnoreGardenAvatar) {
  if (const auto avatar = As<GardenAvatarProperty>(hit)) {
    // Final for an avatar: when avatars are to be ignored, the handler isn't called and the tap
    // goes through.
    return !isIgnoreGardenAvatar && OnClickGardenAvatar(input, avatar);
  }
  // Tested before the screenshot mode, so a tap on the ground still makes the player walk in that
  // mode.
  if (As<GardenAreaProperty>(hit)) {
    input.player()->DelayMove(hit.point, kWalkDelay);
  } else if (input.isScreenShotMode() || As<GardenGrayOutPanelProperty>(hit)) {
    // Used up without any effect, so nothing beneath gets it either.
    return true;
  } else if (const auto plot = As<GardenFarmProperty>(hit)) {
    OnClickGardenFarm(input, plot, trackPosition);
  } else if (const auto animal = As<GardenAnimalProperty>(hit)) {
    OnClickGardenAnimal(animal).Subscribe();
  } else if (const auto mine = As<GardenMineProperty>(hit)) {
    // A mine without its object can't be worked, so the tap falls through.
    if (!mine->object()) return false;
    OnClickGardenMine(input, *mine, trackPosition).Subscribe();
  } else if (const auto pet = As<GardenPetCollider>(hit)) {
    pet->gardenPetProperty()->PlayTapAnimation();
  } else if (const auto bird = As<GardenQuestHintBirdProperty>(hit)) {
    OnClickQuestHintBird(bird).Subscribe();
  } else if (const auto obje = As<GardenObjeProperty>(hit)) {
    OnClickGardenObje(obje).Subscribe();
  } else if (const auto element = As<GardenElementProperty>(hit)) {
    return OnClickGardenElement(element);
  } else {
    OnClickGardenSpot(hit.fieldObject);
  }
  return true;
}

}  // namespace velmora
