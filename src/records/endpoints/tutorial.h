// Registering a new user, and the progress of the tutorial.
#pragma once

#include <string>
#include <vector>

#include "master/enums/progress.h"
#include "master/enums/user.h"
#include "records/api_base.h"
#include "records/vorn/user.h"

namespace velmora {

// Creates a user and then records facts about them and their progress through the tutorial.
// Registration returns a TutorialInfo; the later calls for residence, birthday, country, date
// switch and language each store one value and return only the base response. The step and get
// calls extend types from the vorn namespace instead of the base used by the rest.
struct TutorialInitUserDataApiResponse : VelmoraApiResponse {
  TutorialInfo tutorialInfo;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, tutorialInfo)
};

// Holds the fields of registration without a kEndpoint or a Response, so it can't be sent as it
// stands; TutorialRegisterUserApiRequest adds both.
struct TutorialInitUserDataApiRequest : VelmoraApiRequest {
  std::string name;
  GenderType gender{};
  int64_t countryId = 0;
  InAppLanguage inAppLanguage{};
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, name, gender, countryId, inAppLanguage)
};

// Adds nothing, but gives the request a reply type of its own while tutorialInfo and its field
// list are inherited.
struct TutorialRegisterUserApiResponse : TutorialInitUserDataApiResponse {};

// Has no member of its own, so it relies on the field list of its base; a new member here would
// need a list that starts from that base.
struct TutorialRegisterUserApiRequest : TutorialInitUserDataApiRequest {
  static constexpr std::string_view kEndpoint = "tutorial/register";
  using Response = TutorialRegisterUserApiResponse;
};

struct TutorialRegisterResidenceApiResponse : VelmoraApiResponse {};

struct TutorialRegisterResidenceApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "tutorial/registerResidence";
  using Response = TutorialRegisterResidenceApiResponse;

  int64_t residenceId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, residenceId)
};

struct TutorialRegisterBirthdayApiResponse : VelmoraApiResponse {};

struct TutorialRegisterBirthdayApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "tutorial/registerBirthday";
  using Response = TutorialRegisterBirthdayApiResponse;

  DateTime birthday;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, birthday)
};

struct TutorialRegisterCountryApiResponse : VelmoraApiResponse {};

struct TutorialRegisterCountryApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "tutorial/registerCountry";
  using Response = TutorialRegisterCountryApiResponse;

  // The same value can be given at registration; this call sends it alone.
  int64_t countryId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, countryId)
};

struct TutorialRegisterDateSwitchReferenceApiResponse : VelmoraApiResponse {};

struct TutorialRegisterDateSwitchReferenceApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "tutorial/registerDateSwitchReference";
  using Response = TutorialRegisterDateSwitchReferenceApiResponse;

  int32_t dateSwitchReferenceMinute = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, dateSwitchReferenceMinute)
};

struct TutorialRegisterLanguageApiResponse : VelmoraApiResponse {};

struct TutorialRegisterLanguageApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "tutorial/registerLanguage";
  using Response = TutorialRegisterLanguageApiResponse;

  // Like countryId, this is also part of registration, and can be sent here on its own.
  InAppLanguage inAppLanguage{};
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, inAppLanguage)
};

struct TutorialMineGenerateApiResponse : VelmoraApiResponse {
  std::vector<UserMineInfo> userMineList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userMineList)
};

// Takes no input of its own; the mines come back in the reply.
struct TutorialMineGenerateApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "tutorial/mineGenerate";
  using Response = TutorialMineGenerateApiResponse;
};

// The base has the same name in another namespace, so the vorn:: prefix is required; without it
// the struct would name itself as its base.
struct TutorialStepApiResponse : vorn::TutorialStepApiResponse {};

struct TutorialStepApiRequest : vorn::TutorialStepApiRequest {
  static constexpr std::string_view kEndpoint = "tutorial/step";
  using Response = TutorialStepApiResponse;

  TutorialCategoryType tutorialCategoryType{};
  // Names the vorn request as its base, so the fields inherited from there stay in front of
  // tutorialCategoryType.
  VELMORA_FIELDS_AFTER(vorn::TutorialStepApiRequest, tutorialCategoryType)
};

struct TutorialGetApiResponse : vorn::TutorialGetApiResponse {};

// Adds only the path and the reply type; what it sends is set by its vorn base.
struct TutorialGetApiRequest : vorn::TutorialGetApiRequest {
  static constexpr std::string_view kEndpoint = "tutorial/get";
  using Response = TutorialGetApiResponse;
};

}  // namespace velmora
