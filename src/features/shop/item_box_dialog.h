// The player's crops, seeds, materials and fertilizers.
#pragma once

#include <vector>

#include "records/user/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

// The caller fills the four lists and hands them by value to the factory below, whose answer
// carries no data, so only its arrival can tell the caller anything.
struct ItemBoxDialogRequest : GenericDialogParamBase {
  std::vector<UserCropInfo> userCropList;
  std::vector<UserSeedInfo> userSeedList;
  std::vector<UserMaterialInfo> userMaterialList;
  std::vector<UserFertilizerInfo> userFertilizerList;
};

struct ItemBoxDialogResponse {};

namespace ItemBoxDialogFactory {
Observable<ItemBoxDialogResponse> Create(ItemBoxDialogRequest request);
}

}  // namespace velmora
