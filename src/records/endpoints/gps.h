// Matching with someone nearby, and the shake-to-match challenge.
#pragma once

#include <vector>

#include "master/item.h"
#include "records/api_base.h"

namespace velmora {

struct GpsRegisterApiResponse : VelmoraApiResponse {};

struct GpsRegisterApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gps/register";
  using Response = GpsRegisterApiResponse;

  double latitude = 0;
  double longitude = 0;
  double altitude = 0;
  double horizontalAccuracy = 0;
  double verticalAccuracy = 0;
  DateTime dateTime;
  bool ignoreRegistrationToRedis = false;  // Keep the exact position out of the server's search index.
  int64_t acceptedUserId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, latitude, longitude, altitude, horizontalAccuracy, verticalAccuracy, dateTime,
                       ignoreRegistrationToRedis, acceptedUserId)
};

struct GpsFindApiResponse : VelmoraApiResponse {
  std::vector<UserDataInfo> userDataProfileList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userDataProfileList)
};

struct GpsFindApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gps/find";
  using Response = GpsFindApiResponse;

  int64_t targetUserId = 0;  // 0 for anyone near.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserId)
};

struct GpsAcceptApiResponse : VelmoraApiResponse {};

struct GpsAcceptApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gps/accept";
  using Response = GpsAcceptApiResponse;

  int64_t targetUserId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserId)
};

struct GpsFindAndEstablishAcceptedUserApiResponse : VelmoraApiResponse {
  int64_t shareUserId = 0;  // 0 until a pair has formed.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, shareUserId)
};

struct GpsFindAndEstablishAcceptedUserApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gps/findAndEstablishAcceptedUser";
  using Response = GpsFindAndEstablishAcceptedUserApiResponse;
};

struct GpsRevokeAcceptedUserApiResponse : VelmoraApiResponse {};

struct GpsRevokeAcceptedUserApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gps/revokeAcceptedUser";
  using Response = GpsRevokeAcceptedUserApiResponse;
};

struct GpsRemoveApiResponse : VelmoraApiResponse {};

struct GpsRemoveApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gps/remove";
  using Response = GpsRemoveApiResponse;
};

struct GpsChallengeGetHistoryApiResponse : VelmoraApiResponse {
  DateTime lastCompleteTime;
  int32_t rewardCount = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, lastCompleteTime, rewardCount)
};

struct GpsChallengeGetHistoryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gpsChallenge/getHistory";
  using Response = GpsChallengeGetHistoryApiResponse;
};

struct GpsChallengeReceiveRewardApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct GpsChallengeReceiveRewardApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "gpsChallenge/receiveReward";
  using Response = GpsChallengeReceiveRewardApiResponse;
};

}  // namespace velmora
