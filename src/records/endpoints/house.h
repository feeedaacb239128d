// The love house.
#pragma once

#include <vector>

#include "records/api_base.h"

namespace velmora {

struct HouseGetObjeGroupListApiResponse : VelmoraApiResponse {
  std::vector<UserObjeGroupInfo> userObjeGroupList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userObjeGroupList)
};

struct HouseGetObjeGroupListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "house/getObjeGroupList";
  using Response = HouseGetObjeGroupListApiResponse;
};

struct HousePutBuildingMaterialApiResponse : VelmoraApiResponse {
  UserHouseInfo userHouse;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userHouse)
};

struct HousePutBuildingMaterialApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "house/putBuildingMaterial";
  using Response = HousePutBuildingMaterialApiResponse;

  int32_t num = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, num)
};

}  // namespace velmora
