// The mines and the material lab.
#pragma once

#include <optional>
#include <vector>

#include "master/item.h"
#include "records/api_base.h"

namespace velmora {

struct MineUpdateApiResponse : VelmoraApiResponse {};

struct MineUpdateApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "mine/update";
  using Response = MineUpdateApiResponse;

  int64_t userObjeId = 0;  // 0 for the whole garden.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userObjeId)
};

struct MinePickApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct MinePickApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "mine/pick";
  using Response = MinePickApiResponse;

  int64_t userMineId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userMineId)
};

struct MinePickAllApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct MinePickAllApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "mine/pickAll";
  using Response = MinePickAllApiResponse;

  int64_t userObjeId = 0;  // 0 for the whole garden.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userObjeId)
};

struct MineGenerateAllApiResponse : VelmoraApiResponse {
  int32_t consumedOrbNum = 0;
  int32_t restOrbNum = 0;
  int32_t count = 0;  // How often it has been bought now.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, consumedOrbNum, restOrbNum, count)
};

struct MineGenerateAllApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "mine/generateAll";
  using Response = MineGenerateAllApiResponse;
};

struct MineGetMaterialPurchaseHistoryApiResponse : VelmoraApiResponse {
  std::optional<UserMaterialPurchaseHistoryInfo> userMaterialPurchaseHistory;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userMaterialPurchaseHistory)
};

struct MineGetMaterialPurchaseHistoryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "mine/getMaterialPurchaseHistory";
  using Response = MineGetMaterialPurchaseHistoryApiResponse;
};

}  // namespace velmora
