// The framework's records of the user's name, gender, tutorial and offer-wall rewards.
#pragma once

#include <string>

#include "master/enums/user.h"
#include "records/api_base.h"

namespace velmora::vorn {

struct ChangeGenderApiRequest : VornApiRequest {
  GenderType genderType{};
  int64_t rPVoiceTypeId = 0;  // The role-play voice.
  VELMORA_FIELDS(genderType, rPVoiceTypeId)
};

struct ChangeGenderApiResponse : VornApiResponse {
  UserAvatarInfo userAvatar;
  VELMORA_FIELDS(userAvatar)
};

struct ChangeNameApiRequest : VornApiRequest {
  std::string name;
  VELMORA_FIELDS(name)
};

struct ChangeNameApiResponse : VornApiResponse {
  std::string name;
  UserCurrencyInfo userCurrency;
  VELMORA_FIELDS(name, userCurrency)
};

struct TutorialGetApiRequest : VornApiRequest {};

struct TutorialGetApiResponse : VornApiResponse {
  TutorialInfo tutorialInfo;
  VELMORA_FIELDS(tutorialInfo)
};

struct TutorialGetItemApiRequest : VornApiRequest {};
struct TutorialGetItemApiResponse : VornApiResponse {};
struct TutorialStepApiRequest : VornApiRequest {};
struct TutorialStepApiResponse : VornApiResponse {};

struct OfferWallReceiveApiResponse : VornApiResponse {
  UserCurrencyInfo userCurrency;
  VELMORA_FIELDS(userCurrency)
};

struct OfferWallReceiveApiRequest : VornApiRequest {
  static constexpr std::string_view kEndpoint = "offerWall/receive";
  using Response = OfferWallReceiveApiResponse;

  std::string suid;  // The user.
  int32_t xad = 0;   // The provider's id of the advertisement.
  std::string approveDate;
  int32_t price = 0;
  int32_t wallpoint = 0;
  int32_t mcvNo = 0;  // The provider's number of the result.
  VELMORA_FIELDS(suid, xad, approveDate, price, wallpoint, mcvNo)
};

struct OfferWallExternalConnectionPostBackApiResponse : VornApiResponse {};

// The provider's own notice of the same result.
struct OfferWallExternalConnectionPostBackApiRequest : VornApiRequest {
  static constexpr std::string_view kEndpoint = "offerWallExternalConnection/postBack";
  using Response = OfferWallExternalConnectionPostBackApiResponse;

  std::string suid;
  int32_t xad = 0;
  std::string approveDate;
  int32_t price = 0;
  int32_t wallpoint = 0;
  int32_t mcvNo = 0;
  VELMORA_FIELDS(suid, xad, approveDate, price, wallpoint, mcvNo)
  VELMORA_WIRE_KEYS(approveDate = "approve_date", mcvNo = "mcv_no")
};

}  // namespace velmora::vorn
