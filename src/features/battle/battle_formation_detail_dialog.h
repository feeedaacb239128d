// Sets a formation against that of a stage.
#pragma once

#include <vector>

#include "master/tables/obje.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct BattleFormationDetailDialogRequest : GenericDialogParamBase {
  std::vector<ObjeSetMI> objeSetList;
  std::vector<ObjeSetMI> secretObjeSetList;
  std::vector<ObjeSetMI> opponentObjeSetList;
  std::vector<ObjeSetMI> opponentSecretObjeSetList;
  std::vector<int64_t> seedIdList;
  bool isMine = false;
};

struct BattleFormationDetailDialogResponse {};

// "+3", "±0" or "-3": how far the skills moved a value.
std::string GetVariationText(int before, int after);

namespace BattleFormationDetailDialogFactory {
Observable<BattleFormationDetailDialogResponse> Create(BattleFormationDetailDialogRequest request);
}

}  // namespace velmora
