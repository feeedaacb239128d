// The bases of all request and response records.
//
// A request names its path and its response, for the app and the server alike:
//
//   struct FarmPlantApiRequest : VelmoraApiRequest {
//     static constexpr std::string_view kEndpoint = "farm/plant";
//     using Response = FarmPlantApiResponse;
//
// A text or list is std::optional only where null must be told from empty; elsewhere null reads as empty.
#pragma once

#include <optional>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "records/user/progress.h"
#include "records/user/system.h"
#include "records/user/user_data.h"

namespace velmora {

// The framework's bases, for calls that need no user and bring no user data.
struct VornApiRequest {
  VELMORA_FIELDS()
};

struct VornApiResponse {
  VELMORA_FIELDS()
};

struct VelmoraApiRequest : VornApiRequest {
  int64_t userId = 0;
  int64_t userGardenId = 0;  // The garden that the user is in.
  VELMORA_FIELDS(userId, userGardenId)
};

struct VelmoraApiResponse : VornApiResponse {
  std::vector<UserNotificationInfo> userNotificationList;
  std::optional<UserDataInfo> userData;  // What the call has changed.
  std::optional<QuestResultInfo> questResultInfo;
  VELMORA_FIELDS(userNotificationList, userData, questResultInfo)
  VELMORA_OMIT_DEFAULT(userNotificationList, userData, questResultInfo)
};

}  // namespace velmora
