// The questions that partners answer for each other.
#pragma once

#include <string>
#include <vector>

#include "master/item.h"
#include "records/api_base.h"

namespace velmora {

// Reads the questions with their answers and stores an answer to one of them. Storing returns the
// updated question along with any reward items, so the caller can replace its copy without a
// second get. Both requests can name a garden, but only the get can name a user.
struct PrivateQuestionGetApiResponse : VelmoraApiResponse {
  std::vector<UserPrivateQuestionInfo> userPrivateQuestionList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userPrivateQuestionList)
};

struct PrivateQuestionGetApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "privateQuestion/get";
  using Response = PrivateQuestionGetApiResponse;

  int64_t targetUserId = 0;        // 0 for the signed-in user.
  int64_t targetUserGardenId = 0;  // 0 for the garden on screen.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserId, targetUserGardenId)
};

struct PrivateQuestionPutApiResponse : VelmoraApiResponse {
  UserPrivateQuestionInfo userPrivateQuestion;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userPrivateQuestion, rewardItemList)
};

struct PrivateQuestionPutApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "privateQuestion/put";
  using Response = PrivateQuestionPutApiResponse;

  // Must be set, since 0 has no special meaning noted here, in contrast to the garden id below.
  int64_t privateQuestionId = 0;
  std::string answer;
  int64_t targetUserGardenId = 0;  // 0 for the garden on screen.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, privateQuestionId, answer, targetUserGardenId)
};

}  // namespace velmora
