// Chooses the seed for a free plot, or for all of them, and buys what is missing. It plants nothing itself.
#pragma once

#include "records/user/garden.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct QuestMB;

struct SeedDialogRequest : GenericDialogParamBase {
  UserFarmInfo userFarm;           // The plot that was tapped.
  const QuestMB* quest = nullptr;  // Offers only the seeds that serve it.
  CropCategoryType cropCategoryType = CropCategoryType::Vegetable;
};

struct SeedDialogResponse {
  int64_t userSeedId = 0;  // 0 when the dialog was closed.
  std::vector<UserFarmInfo> userFarmList;
};

namespace SeedDialogFactory {
Observable<SeedDialogResponse> Create(SeedDialogRequest request);
}

}  // namespace velmora
