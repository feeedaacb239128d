// The end of a battle, won or lost, and what the player wants to do next.
#pragma once

#include <vector>

#include "master/tables/obje.h"
#include "records/user/battle.h"
#include "ui/dialogs/common_receive_dialog.h"

namespace velmora {

enum class AfterBattleActionType { None, Finish, Continue, MoveToObje, MoveToGacha, MoveToShop };

struct BattleResultInfo {
  AfterBattleActionType actionType{};
  int64_t battleStageId = 0;  // The stage to continue with.
};

struct BattleResultDialogRequest : CommonReceiveDialogRequest {
  bool isWin = false;
  int challengedNum = 0;  // Today.
  int vipLevel = 0;
  int64_t battleStageId = 0;
  std::vector<UserBattleInfo> userBattleList;
  std::vector<ObjeSetMI> objeSetList;
  std::vector<ObjeSetMI> secretObjeSetList;
};

struct BattleResultDialogResponse : CommonReceiveDialogResponse {
  BattleResultInfo battleResult;
};

namespace BattleResultDialogFactory {
Observable<BattleResultDialogResponse> Create(BattleResultDialogRequest request);
}

}  // namespace velmora
