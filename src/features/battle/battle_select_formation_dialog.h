// Picks the objes that fight on a stage.
#pragma once

#include <vector>

#include "ui/framework/view_params.h"

namespace velmora {

struct BattleSelectFormationDialogRequest : GenericDialogParamBase {
  int64_t battleStageId = 0;
};

struct BattleSelectFormationDialogResponse {
  std::vector<int64_t> userObjeIdList;  // In slot order; empty when the dialog was closed.
  std::vector<int64_t> secretUserObjeIdList;
  bool isMoveToObjeGacha = false;
};

namespace BattleSelectFormationDialogFactory {
Observable<BattleSelectFormationDialogResponse> Create(BattleSelectFormationDialogRequest request);
}

}  // namespace velmora
