// The rewards for orbs bought. It reports each wish to receive some, and stays open until Close.
#pragma once

#include <functional>
#include <vector>

#include "ui/framework/view_params.h"

namespace velmora {

enum class ChargeBonusDialogResultType { Close, ReceiveChargeBonusReward };

struct ChargeBonusDialogRequest : GenericDialogParamBase {
  int paidOrb = 0;
  std::vector<int64_t> receivedChargeBonusRewardIdList;
  std::vector<int64_t> receivableChargeBonusRewardIdList;
};

struct ChargeBonusDialogResponse {
  std::vector<int64_t> receiveRewardIdList;
  std::function<void(std::vector<int64_t> received, std::vector<int64_t> receivable)> refreshRewardListAction;
  ChargeBonusDialogResultType result{};
  bool isExistReceivableReward = false;  // On closing.
};

namespace ChargeBonusDialogFactory {
Observable<ChargeBonusDialogResponse> Create(ChargeBonusDialogRequest request);
}

}  // namespace velmora
