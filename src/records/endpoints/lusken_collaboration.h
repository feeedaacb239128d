// Collaboration events with the partner platform Lusken.
#pragma once

#include <vector>

#include "master/enums/event.h"
#include "master/item.h"
#include "records/api_base.h"
#include "records/user/event.h"

namespace velmora {

struct LuskenCollaborationRegisterApiResponse : VelmoraApiResponse {
  LuskenCollaborationRegisterResultType luskenCollaborationRegisterResultType{};
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, luskenCollaborationRegisterResultType)
};

struct LuskenCollaborationRegisterApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "luskenCollaboration/register";
  using Response = LuskenCollaborationRegisterApiResponse;

  int64_t luskenCollaborationId = 0;
  int64_t luskenUserId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, luskenCollaborationId, luskenUserId)
};

struct LuskenCollaborationGetApiResponse : VelmoraApiResponse {
  std::vector<UserLuskenCollaborationInfo> userLuskenCollaborationList;
  std::vector<UserLuskenCollaborationQuestInfo> userLuskenCollaborationQuestList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userLuskenCollaborationList, userLuskenCollaborationQuestList)
};

struct LuskenCollaborationGetApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "luskenCollaboration/get";
  using Response = LuskenCollaborationGetApiResponse;
};

struct LuskenCollaborationFetchApiResponse : VelmoraApiResponse {
  std::vector<UserLuskenCollaborationInfo> userLuskenCollaborationList;
  std::vector<UserLuskenCollaborationQuestInfo> userLuskenCollaborationQuestList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userLuskenCollaborationList, userLuskenCollaborationQuestList)
};

// Like "get", but the server consults the partner platform first.
struct LuskenCollaborationFetchApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "luskenCollaboration/fetch";
  using Response = LuskenCollaborationFetchApiResponse;
};

struct LuskenCollaborationAddEventQuestApiResponse : VelmoraApiResponse {};

struct LuskenCollaborationAddEventQuestApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "luskenCollaboration/addEventQuest";
  using Response = LuskenCollaborationAddEventQuestApiResponse;
};

struct LuskenCollaborationQuestReceiveApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct LuskenCollaborationQuestReceiveApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "luskenCollaboration/questReceive";
  using Response = LuskenCollaborationQuestReceiveApiResponse;

  int64_t userLuskenCollaborationQuestId = 0;
  std::vector<int64_t> userLuskenCollaborationQuestIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userLuskenCollaborationQuestId, userLuskenCollaborationQuestIdList)
};

}  // namespace velmora
