// Asks whether to fight with slots of the formation still free.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

enum class BattleChallengeConfirmDialogResponseType { None, ChallengeBattle, MoveToObjeGacha };

struct BattleChallengeConfirmDialogRequest : GenericDialogParamBase {
  int settableObjeNum = 0;
  int setObjeNum = 0;
  int maxSetObjeNum = 0;
};

struct BattleChallengeConfirmDialogResponse {
  BattleChallengeConfirmDialogResponseType responseType{};
};

namespace BattleChallengeConfirmDialogFactory {
Observable<BattleChallengeConfirmDialogResponse> Create(BattleChallengeConfirmDialogRequest request);
}

}  // namespace velmora
