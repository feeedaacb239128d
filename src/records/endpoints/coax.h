// Asking the partner to give or to wear avatar equipment.
#pragma once

#include <vector>

#include "master/enums/pair.h"
#include "master/tables/gacha.h"
#include "records/api_base.h"

namespace velmora {

struct CoaxGetApiResponse : VelmoraApiResponse {
  std::vector<UserCoaxInfo> userCoaxList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userCoaxList)
};

struct CoaxGetApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "coax/get";
  using Response = CoaxGetApiResponse;

  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserGardenId)
};

struct CoaxSendApiResponse : VelmoraApiResponse {
  bool isSent = false;
  std::vector<UserTimelineInfo> userTimelineList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, isSent, userTimelineList)
};

struct CoaxSendApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "coax/send";
  using Response = CoaxSendApiResponse;

  int64_t targetUserGardenId = 0;
  CoaxType coaxType{};
  std::vector<ItemGachaBoxSetMI> itemGachaBoxSetList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserGardenId, coaxType, itemGachaBoxSetList)
};

struct CoaxDeleteApiResponse : VelmoraApiResponse {};

struct CoaxDeleteApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "coax/delete";
  using Response = CoaxDeleteApiResponse;

  std::vector<int64_t> userCoaxIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userCoaxIdList)
};

}  // namespace velmora
