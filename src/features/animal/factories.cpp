// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/animal/pet_battle_dialog.h"
#include "features/animal/scout_pet_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<ScoutPetDialogResponse> ScoutPetDialogFactory::Create(ScoutPetDialogRequest) {
  return ViewNotBuiltYet("ScoutPetDialogUIScript", DialogOptions{.propertyGroupType = PropertyGroupType::PetToken});
}

Observable<PetBattleDialogResponse> PetBattleDialogFactory::Create(PetBattleDialogRequest) {
  return ViewNotBuiltYet("PetBattleDialogUIScript");
}

}  // namespace velmora
