// What pets bring to a battle.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct PetBattleDialogRequest : GenericDialogParamBase {};

struct PetBattleDialogResponse {};

namespace PetBattleDialogFactory {
Observable<PetBattleDialogResponse> Create(PetBattleDialogRequest request);
}

}  // namespace velmora
