// Offers the speed-up fertilizer for plots that were just planted.
#pragma once

#include "records/user/garden.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct ConfirmedMachFertilizerUseDialogRequest : GenericDialogParamBase {
  std::vector<UserFarmInfo> userFarmList;
  int requiredOrbNum = 0;  // What the missing ones cost.
};

using ConfirmedMachFertilizerUseDialogResponse = CommonDialogResponse;

namespace ConfirmedMachFertilizerUseDialogFactory {
Observable<ConfirmedMachFertilizerUseDialogResponse> Create(ConfirmedMachFertilizerUseDialogRequest request);
}

}  // namespace velmora
