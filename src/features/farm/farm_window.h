// The window of a plot on which a crop is growing.
#pragma once

#include <memory>
#include <vector>

#include "records/user/garden.h"
#include "records/user/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

class GardenFarmProperty;

enum class FarmUIResultType { selectedSprinkleWater, selectedUseFertilizer };

struct FarmUIRequest : GenericWindowParamBase {
  std::shared_ptr<GardenFarmProperty> property;
};

struct FarmUIResponse {
  FarmUIResultType Result{};  // The first also stands for leaving the window.
  std::vector<int64_t> userFertilizerIdList;
  std::vector<UserFarmInfo> userFarmList;
};

namespace FarmUIfactory {
Observable<FarmUIResponse> Create(FarmUIRequest request);
}

}  // namespace velmora
