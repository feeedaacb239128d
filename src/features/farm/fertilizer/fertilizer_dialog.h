// Chooses a fertilizer, or a saved set of them, for the growing plots, and buys what is missing. It uses none itself.
#pragma once

#include "records/user/user_data.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct FertilizerDialogRequest : GenericDialogParamBase {
  UserFarmInfo userFarm;  // The plot that was tapped.
};

// Both lists are empty when the dialog was closed.
struct FertilizerDialogResponse {
  std::vector<UserFertilizerInfo> userFertilizerList;
  std::vector<UserFarmInfo> userFarmList;
};

namespace FertilizerDialogFactory {
Observable<FertilizerDialogResponse> Create(FertilizerDialogRequest request);
}

}  // namespace velmora
