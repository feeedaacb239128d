// The result of harvesting several plots, from which all can be sold or planted again.
#pragma once

#include "records/user/user_data.h"
#include "ui/dialogs/common_receive_dialog.h"

namespace velmora {

// Its `userItemList` holds the crops.
struct CropAllDialogRequest : CommonReceiveDialogRequest {
  std::vector<UserItemPtr> rewardItemList;  // All else.
  std::vector<UserFarmInfo> userFarmList;
  bool isItemBoxFull = false;
};

struct CropAllDialogResponse : CommonDialogResponse {
  bool selectedRetry = false;  // The missing seeds have then been bought.
};

namespace CropAllDialogFactory {
Observable<CropAllDialogResponse> Create(CropAllDialogRequest request);
}

}  // namespace velmora
