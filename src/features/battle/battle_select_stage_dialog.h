// Chooses a stage, to fight or to skip.
#pragma once

#include <vector>

#include "records/user/battle.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct BattleSelectStageDialogRequest : GenericDialogParamBase {
  std::vector<UserBattleInfo> userBattleList;
  int challengedNum = 0;      // Today.
  int64_t battleStageId = 0;  // Selected at first, unless 0.
};

struct BattleSelectStageDialogResponse {
  int64_t battleStageId = 0;  // 0 when none was chosen.
  std::vector<int64_t> userObjeIdList;
  std::vector<int64_t> secretUserObjeIdList;
  int skipTimesNum = 0;  // 0 for a fight.
  bool isMoveToObjeGacha = false;
};

namespace BattleSelectStageDialogFactory {
Observable<BattleSelectStageDialogResponse> Create(BattleSelectStageDialogRequest request);
}

}  // namespace velmora
