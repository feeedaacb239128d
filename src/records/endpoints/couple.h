// Offers between partners to become a couple.
#pragma once

#include <string>
#include <vector>

#include "master/item.h"
#include "records/api_base.h"

namespace velmora {

struct CoupleOfferApiResponse : VelmoraApiResponse {
  UserCoupleOfferInfo userCoupleOffer;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userCoupleOffer)
};

struct CoupleOfferApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "couple/offer";
  using Response = CoupleOfferApiResponse;

  int64_t shareUserId = 0;
  std::string message;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shareUserId, message)
};

struct CoupleAcceptApiResponse : VelmoraApiResponse {
  UserCoupleOfferInfo userCoupleOffer;
  int32_t shareUserEmblemLevel = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userCoupleOffer, shareUserEmblemLevel, rewardItemList)
};

struct CoupleAcceptApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "couple/accept";
  using Response = CoupleAcceptApiResponse;

  int64_t shareUserId = 0;
  std::string message;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shareUserId, message)
};

struct CoupleDenyApiResponse : VelmoraApiResponse {
  UserCoupleOfferInfo userCoupleOffer;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userCoupleOffer)
};

struct CoupleDenyApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "couple/deny";
  using Response = CoupleDenyApiResponse;

  int64_t shareUserId = 0;
  std::string message;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, shareUserId, message)
};

struct CoupleGetOfferListApiResponse : VelmoraApiResponse {
  std::vector<UserCoupleOfferInfo> sentUserCoupleOfferList;
  std::vector<UserCoupleOfferInfo> receivedUserCoupleOfferList;
  std::vector<int64_t> canCoupleOfferShareUserIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, sentUserCoupleOfferList, receivedUserCoupleOfferList,
                       canCoupleOfferShareUserIdList)
};

struct CoupleGetOfferListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "couple/getOfferList";
  using Response = CoupleGetOfferListApiResponse;
};

struct CoupleGetAcceptedOfferHistoryListApiResponse : VelmoraApiResponse {
  std::vector<UserCoupleOfferInfo> acceptedUserCoupleOfferList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, acceptedUserCoupleOfferList)
};

struct CoupleGetAcceptedOfferHistoryListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "couple/getAcceptedOfferHistoryList";
  using Response = CoupleGetAcceptedOfferHistoryListApiResponse;
};

}  // namespace velmora
