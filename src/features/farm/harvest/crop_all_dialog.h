// The result of harvesting several plots, from which all can be sold or planted again.
#pragma once

#include "server/records/user/user_data.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct CropAllDialogRequest : GenericDialogParamBase {
  std::vector<UserItemPtr> userItemList;    // The crops.
  std::vector<UserItemPtr> rewardItemList;  // All else.
  std::vector<UserFarmInfo> userFarmList;
  bool isItemBoxFull = false;
};

struct CropAllDialogResponse {
  bool selectedRetry = false;  // The missing seeds have then been bought.
};

namespace CropAllDialogFactory {
Observable<CropAllDialogResponse> Create(CropAllDialogRequest request);
}

}  // namespace velmora
