// The calls for planting, watering, fertilizing and harvesting: one plot, several or all.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/endpoints/farm.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<FarmPlantListApiResponse> PlantSeedList(const std::vector<PlantSeedSetMI>& plantSeedSetList,
                                                   ApiErrorAction onErrorAction = {});
Observable<FarmSprinkleWaterApiResponse> SprinkleWater(int64_t userFarmId);
Observable<FarmSprinkleWaterListApiResponse> SprinkleWater(const std::vector<int64_t>& userFarmIdList);
Observable<FarmFertilizeApiResponse> UseFertilizer(int64_t userFarmId, int64_t userFertilizerId,
                                                   ApiErrorAction onErrorAction = {});
Observable<FarmFertilizeAllApiResponse> UseFertilizerToAllFarm(int64_t userFertilizerId, int64_t targetUserGardenId,
                                                               ApiErrorAction onErrorAction = {});
Observable<FarmFertilizeListApiResponse> FarmFertilizeList(const std::vector<FertilizeFarmSetMI>& fertilizeFarmSetList,
                                                           ApiErrorAction onErrorAction = {});
Observable<FarmHarvestApiResponse> HarvestCrop(int64_t userFarmId);
Observable<FarmHarvestListApiResponse> HarvestCrop(const std::vector<int64_t>& userFarmIdList);
Observable<FarmHarvestAllApiResponse> HarvestAllCrop(int64_t userObjeId = 0);

}  // namespace velmora::APIConnection
