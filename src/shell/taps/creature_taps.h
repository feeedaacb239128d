// Taps on what lives or turns up in the garden: visiting animals, material and the hint bird.
#pragma once

#include "scene/garden_player_input.h"

namespace velmora {

class GardenAnimalProperty;
class GardenMineProperty;
class GardenQuestHintBirdProperty;

// Catches the animal, unless it has been caught.
Observable<Unit> OnClickGardenAnimal(std::shared_ptr<GardenAnimalProperty> animal);
// Picks the material. It vanishes at once, and comes back if the pick fails.
Observable<Unit> OnClickGardenMine(GardenPlayerInput& input, const GardenMineProperty& mine, Vec2 trackPosition);
// Tells the hint of one of the open quests.
Observable<Unit> OnClickQuestHintBird(std::shared_ptr<GardenQuestHintBirdProperty> bird);

}  // namespace velmora
