// The calls for the mines and the material lab.
#pragma once

#include "base/observable.h"
#include "records/endpoints/mine.h"

namespace velmora::APIConnection {

Observable<MineUpdateApiResponse> MineUpdate(int64_t userObjeId = 0);
Observable<MinePickApiResponse> MinePick(int64_t userMineId);
Observable<MinePickAllApiResponse> MinePickAll(int64_t userObjeId = 0);
Observable<MineGenerateAllApiResponse> MineGenerateAll();
Observable<MineGetMaterialPurchaseHistoryApiResponse> MineGetMaterialPurchaseHistory();

}  // namespace velmora::APIConnection
