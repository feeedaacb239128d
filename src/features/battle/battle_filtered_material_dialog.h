// Chooses among the stages that drop a material.
#pragma once

#include <vector>

#include "features/battle/battle_select_stage_dialog.h"
#include "records/user/battle.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct BattleFilteredMaterialDialogRequest : GenericDialogParamBase {
  int64_t materialId = 0;
  // Decides the cleared and lock images, and is passed on to the stage selection.
  std::vector<UserBattleInfo> userBattleList;
};

// Adds no fields, so the stage selection's answer can be handed on as it is.
struct BattleFilteredMaterialDialogResponse : BattleSelectStageDialogResponse {};

namespace BattleFilteredMaterialDialogFactory {
Observable<BattleFilteredMaterialDialogResponse> Create(BattleFilteredMaterialDialogRequest request);
}

}  // namespace velmora
