// The animals that visit a garden, their feed and the rewards they leave.
#pragma once

#include <vector>

#include "master/item.h"
#include "records/api_base.h"

namespace velmora {

// Holds the visits that this call has added, whereas AnimalGetHistoryApiResponse carries a history
// list under another name.
struct AnimalUpdateApiResponse : VelmoraApiResponse {
  std::vector<UserAnimalAppearanceHistoryInfo> addedAnimalAppearanceHistoryList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, addedAnimalAppearanceHistoryList)
};

// Lets the animals come that are due.
struct AnimalUpdateApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "animal/update";
  using Response = AnimalUpdateApiResponse;

  int64_t areaId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, areaId)
};

// Uses the inherited addedAnimalAppearanceHistoryList, but here its entries are visits still to
// come. Code that handles both answers must not take them for visits that have happened.
struct AnimalGetPredictionApiResponse : AnimalUpdateApiResponse {};

// Answers with the visits still to come.
struct AnimalGetPredictionApiRequest : AnimalUpdateApiRequest {
  // Hides the inherited path. Without this line the request would go to "animal/update" and let
  // the animals come instead of foretelling them.
  static constexpr std::string_view kEndpoint = "animal/getPrediction";
  using Response = AnimalGetPredictionApiResponse;
};

// Has no fields of its own; what the capture changed can come back in the inherited userData.
struct AnimalCaptureApiResponse : VelmoraApiResponse {};

struct AnimalCaptureApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "animal/capture";
  using Response = AnimalCaptureApiResponse;

  int64_t userDecolationId = 0;  // The server reads only this spelling.
  // The field list takes its names from the members, so correcting the spelling of the member
  // would also change the name that is sent.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userDecolationId)
};

struct AnimalCaptureAllApiResponse : VelmoraApiResponse {};

// Names an area where AnimalCaptureApiRequest names a single decoration.
struct AnimalCaptureAllApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "animal/captureAll";
  using Response = AnimalCaptureAllApiResponse;

  int64_t areaId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, areaId)
};

struct AnimalGetHistoryApiResponse : VelmoraApiResponse {
  std::vector<UserAnimalAppearanceHistoryInfo> userAnimalAppearanceHistoryList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userAnimalAppearanceHistoryList)
};

struct AnimalGetHistoryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "animal/getHistory";
  using Response = AnimalGetHistoryApiResponse;

  // index and count are plain numbers that both start at 0, so a caller sets them for the part of
  // the history it wants.
  int32_t index = 0;
  int32_t count = 0;
  bool isNotReceived = false;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, index, count, isNotReceived)
};

struct AnimalFeedApiResponse : VelmoraApiResponse {
  int32_t orb = 0;  // This and the next three are what was spent.
  int32_t coin = 0;
  int32_t yen = 0;
  int32_t coinBox = 0;
  // A plain record and not an optional, so an answer without it reads as a default UserFeedInfo
  // rather than as null.
  UserFeedInfo userFeed;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, orb, coin, yen, coinBox, userFeed)
};

struct AnimalFeedApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "animal/feed";
  using Response = AnimalFeedApiResponse;

  // This and feedId are different ids of the same type; the compiler does not notice if they are
  // swapped.
  int64_t userFeedId = 0;
  int64_t feedId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userFeedId, feedId)
};

struct AnimalReceiveAppearanceRewardApiResponse : VelmoraApiResponse {
  // One flat list for the whole call. Nothing beside it says which of the requested visits gave
  // which item.
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct AnimalReceiveAppearanceRewardApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "animal/receiveAppearanceReward";
  using Response = AnimalReceiveAppearanceRewardApiResponse;

  // Takes several visits at once, so their rewards can be collected in one call.
  std::vector<int64_t> userAnimalAppearanceHistoryIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userAnimalAppearanceHistoryIdList)
};

}  // namespace velmora
