#include "server/api/endpoints/house.h"

#include "server/api/request.h"

namespace velmora::APIConnection {

Observable<HouseGetObjeGroupListApiResponse> HouseGetObjeGroupList() { return Send(HouseGetObjeGroupListApiRequest{}); }

Observable<HousePutBuildingMaterialApiResponse> HousePutBuildingMaterial(int32_t num) {
  HousePutBuildingMaterialApiRequest request;
  request.num = num;
  return Send(request);
}

}  // namespace velmora::APIConnection
