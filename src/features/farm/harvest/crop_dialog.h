// The result of harvesting one plot, from which the crop can be sold or the plot planted again.
#pragma once

#include <optional>

#include "records/user/user_data.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct CropDialogRequest : GenericDialogParamBase {
  UserFarmInfo userFarm;
  // Holds no crop when the item box was full.
  std::vector<ItemMI> rewardItemList;
};

struct CropDialogResponse {
  std::optional<UserSeedInfo> userSeed;  // To plant again.
};

namespace CropDialogFactory {
Observable<CropDialogResponse> Create(CropDialogRequest request);
}

}  // namespace velmora
