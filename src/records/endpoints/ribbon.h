// The ribbons shown on a profile.
#pragma once

#include <vector>

#include "records/api_base.h"

namespace velmora {

// Reads the user's ribbons and stores which ones are selected. The set call returns no list.
struct RibbonGetApiResponse : VelmoraApiResponse {
  std::vector<UserRibbonInfo> userRibbonList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userRibbonList)
};

struct RibbonGetApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "ribbon/get";
  using Response = RibbonGetApiResponse;
};

struct RibbonSetApiResponse : VelmoraApiResponse {};

struct RibbonSetApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "ribbon/set";
  using Response = RibbonSetApiResponse;

  // The selection is sent as one list, not as single additions or removals, and starts empty.
  std::vector<int64_t> selectRibbonIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, selectRibbonIdList)
};

}  // namespace velmora
