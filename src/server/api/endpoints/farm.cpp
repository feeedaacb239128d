#include "server/api/endpoints/farm.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kPlantErrors[] = {
    {"Farm state is not free", "[FARM_STATE_IS_NOT_FREE]"},
    {"No more seeds left", "[SEEDS_PLANT_FAILURE_REASON_2]"},
};

constexpr ApiErrorEntry kFertilizeErrors[] = {
    {"Same fertilizer already used on target farm", "[SAME_FERTILIZER_ALREADY_USED_ON_TARGET_FARM]"},
    {"Farm state is not farming", "[FARM_STATE_IS_NOT_FARMING]"},
    {"UserGarden is not found", "[USER_GARDEN_IS_NOT_FOUND]"},
};

}  // namespace

Observable<FarmPlantListApiResponse> PlantSeedList(const std::vector<PlantSeedSetMI>& plantSeedSetList,
                                                   ApiErrorAction onErrorAction) {
  FarmPlantListApiRequest request;
  request.plantSeedSetList = plantSeedSetList;
  return Send(request, {.errorHandler = ErrorMap(kPlantErrors, std::move(onErrorAction))});
}

Observable<FarmSprinkleWaterApiResponse> SprinkleWater(int64_t userFarmId) {
  FarmSprinkleWaterApiRequest request;
  request.userFarmId = userFarmId;
  return Send(request);
}

Observable<FarmSprinkleWaterListApiResponse> SprinkleWater(const std::vector<int64_t>& userFarmIdList) {
  FarmSprinkleWaterListApiRequest request;
  request.userFarmIdList = userFarmIdList;
  return Send(request);
}

Observable<FarmFertilizeApiResponse> UseFertilizer(int64_t userFarmId, int64_t userFertilizerId,
                                                   ApiErrorAction onErrorAction) {
  FarmFertilizeApiRequest request;
  request.userFarmId = userFarmId;
  request.userFertilizerId = userFertilizerId;
  return Send(request, {.errorHandler = ErrorMap(kFertilizeErrors, std::move(onErrorAction))});
}

Observable<FarmFertilizeAllApiResponse> UseFertilizerToAllFarm(int64_t userFertilizerId, int64_t targetUserGardenId,
                                                               ApiErrorAction onErrorAction) {
  FarmFertilizeAllApiRequest request;
  request.userFertilizerId = userFertilizerId;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request, {.errorHandler = ErrorMap(kFertilizeErrors, std::move(onErrorAction))});
}

Observable<FarmFertilizeListApiResponse> FarmFertilizeList(const std::vector<FertilizeFarmSetMI>& fertilizeFarmSetList,
                                                           ApiErrorAction onErrorAction) {
  FarmFertilizeListApiRequest request;
  request.fertilizeFarmSetList = fertilizeFarmSetList;
  return Send(request, {.errorHandler = ErrorMap(kFertilizeErrors, std::move(onErrorAction))});
}

Observable<FarmHarvestApiResponse> HarvestCrop(int64_t userFarmId) {
  FarmHarvestApiRequest request;
  request.userFarmId = userFarmId;
  return Send(request);
}

Observable<FarmHarvestListApiResponse> HarvestCrop(const std::vector<int64_t>& userFarmIdList) {
  FarmHarvestListApiRequest request;
  request.userFarmIdList = userFarmIdList;
  return Send(request);
}

Observable<FarmHarvestAllApiResponse> HarvestAllCrop(int64_t userObjeId) {
  FarmHarvestAllApiRequest request;
  request.userObjeId = userObjeId;
  return Send(request);
}

}  // namespace velmora::APIConnection
