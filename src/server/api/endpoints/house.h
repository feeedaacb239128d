// The calls for the love house.
#pragma once

#include "base/observable.h"
#include "records/endpoints/house.h"

namespace velmora::APIConnection {

Observable<HouseGetObjeGroupListApiResponse> HouseGetObjeGroupList();
Observable<HousePutBuildingMaterialApiResponse> HousePutBuildingMaterial(int32_t num);

}  // namespace velmora::APIConnection
