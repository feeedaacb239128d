// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/battle/battle_filtered_material_dialog.h"
#include "features/battle/battle_formation_detail_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<BattleFilteredMaterialDialogResponse> BattleFilteredMaterialDialogFactory::Create(
    BattleFilteredMaterialDialogRequest) {
  return ViewNotBuiltYet("BattleFilteredMaterialDialogUIScript");
}

Observable<BattleFormationDetailDialogResponse> BattleFormationDetailDialogFactory::Create(
    BattleFormationDetailDialogRequest) {
  return ViewNotBuiltYet("BattleFormationDetailDialogUIScript");
}

}  // namespace velmora
