// Offers between partners to become buddies.
#pragma once

#include <string>
#include <vector>

#include "records/api_base.h"

namespace velmora {

struct BuddyOfferApiResponse : VelmoraApiResponse {
  UserBuddyOfferInfo userBuddyOffer;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userBuddyOffer)
};

struct BuddyOfferApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "buddy/offer";
  using Response = BuddyOfferApiResponse;

  int64_t shareUserId = 0;
  std::optional<std::string> message;  // Absent for an offer without words.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shareUserId, message)
};

struct BuddyAcceptApiResponse : VelmoraApiResponse {
  UserBuddyOfferInfo userBuddyOffer;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userBuddyOffer)
};

struct BuddyAcceptApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "buddy/accept";
  using Response = BuddyAcceptApiResponse;

  int64_t shareUserId = 0;
  std::string message;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shareUserId, message)
};

struct BuddyDenyApiResponse : VelmoraApiResponse {
  UserBuddyOfferInfo userBuddyOffer;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userBuddyOffer)
};

struct BuddyDenyApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "buddy/deny";
  using Response = BuddyDenyApiResponse;

  int64_t shareUserId = 0;
  std::string message;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shareUserId, message)
};

struct BuddyApplyApiResponse : VelmoraApiResponse {
  DateTime expirationTime;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, expirationTime)
};

struct BuddyApplyApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "buddy/apply";
  using Response = BuddyApplyApiResponse;

  std::vector<int64_t> targetUserGardenIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserGardenIdList)
};

struct BuddyGetOfferListApiResponse : VelmoraApiResponse {
  std::vector<UserBuddyOfferInfo> sentUserBuddyOfferList;
  std::vector<UserBuddyOfferInfo> receivedUserBuddyOfferList;
  std::vector<int64_t> canBuddyOfferShareUserIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, sentUserBuddyOfferList, receivedUserBuddyOfferList,
                       canBuddyOfferShareUserIdList)
};

struct BuddyGetOfferListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "buddy/getOfferList";
  using Response = BuddyGetOfferListApiResponse;
};

}  // namespace velmora
