// Offers the next stage with the formation just used.
#pragma once

#include <vector>

#include "master/tables/obje.h"
#include "records/user/battle.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct BattleNextStageDialogRequest : GenericDialogParamBase {
  // Goes into the user cache as its list when the dialog starts, so pass the full list, not one
  // stage's record.
  std::vector<UserBattleInfo> userBattleList;
  int challengedNum = 0;  // Today.
  // The stage on offer, not the one just won.
  int64_t battleStageId = 0;
  std::vector<ObjeSetMI> objeSetList;
  std::vector<ObjeSetMI> secretObjeSetList;
};

using BattleNextStageDialogResponse = CommonDialogResponse;

namespace BattleNextStageDialogFactory {
Observable<BattleNextStageDialogResponse> Create(BattleNextStageDialogRequest request);
}

}  // namespace velmora
