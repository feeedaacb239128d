// Managing the account: take-over, deletion, name, birthday, penalties and age verification.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/api_base.h"
#include "records/endpoints/tutorial.h"

namespace velmora {

// Reports whether the mail was sent, apart from whatever the base response brings.
struct AccountRegisterApiResponse : VelmoraApiResponse {
  bool isSucceededSendMail = false;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, isSucceededSendMail)
};

// Binds a mail address and a password to the account, so that another device can take it over.
struct AccountRegisterApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "account/register";
  using Response = AccountRegisterApiResponse;

  std::string mail;
  std::string pass;
  bool ignoreAdMail = false;
  // The base's fields come first, then these. A new member has to be added to this list as well,
  // or it is not described and so does not travel.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, mail, pass, ignoreAdMail)
};

// The id is a field of this answer; the base response has none. It is separate from the userId
// that the request inherits.
struct AccountCheckApiResponse : VelmoraApiResponse {
  int64_t userId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userId)
};

// Sends the same mail and password as a migration, but neither clientKey nor uuid.
struct AccountCheckApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "account/check";
  using Response = AccountCheckApiResponse;

  std::string mail;
  std::string pass;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, mail, pass)
};

// Has the same shape as AccountCheckApiResponse but is a type of its own, so that either answer
// can gain fields without changing the other.
struct AccountMigrateApiResponse : VelmoraApiResponse {
  int64_t userId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userId)
};

struct AccountMigrateApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "account/migrate";
  using Response = AccountMigrateApiResponse;

  std::string mail;
  std::string pass;
  // The same byte form that CredentialKey reads and writes, not its encrypted text.
  std::vector<uint8_t> clientKey;
  std::string uuid;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, mail, pass, clientKey, uuid)
};

// Adds no fields and so needs no field list: the inherited description still covers notifications,
// user data and quest results.
struct AccountDeleteApiResponse : VelmoraApiResponse {};

struct AccountDeleteApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "account/delete";
  using Response = AccountDeleteApiResponse;

  int64_t accountDeleteReasonId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, accountDeleteReasonId)
};

// Gives both the orbs spent and the orbs left, so the new balance need not be worked out from the
// old one.
struct AccountChangeNameApiResponse : VelmoraApiResponse {
  int32_t consumedOrbNum = 0;
  int32_t restOrbNum = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, consumedOrbNum, restOrbNum)
};

struct AccountChangeNameApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "account/changeName";
  using Response = AccountChangeNameApiResponse;

  std::string name;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, name)
};

// Takes its fields from the tutorial's answer; a field added there appears here too.
struct AccountChangeBirthdayApiResponse : TutorialRegisterBirthdayApiResponse {};

// Sends the same fields as the tutorial's birthday request. The path and Response declared here
// hide the inherited names; without them the call would be treated as the tutorial's.
struct AccountChangeBirthdayApiRequest : TutorialRegisterBirthdayApiRequest {
  static constexpr std::string_view kEndpoint = "account/changeBirthday";
  using Response = AccountChangeBirthdayApiResponse;
};

// Reports orbs in the same two fields as a change of name.
struct AccountClearCreatingNewHeartplotPenaltyApiResponse : VelmoraApiResponse {
  int32_t consumedOrbNum = 0;
  int32_t restOrbNum = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, consumedOrbNum, restOrbNum)
};

struct AccountClearCreatingNewHeartplotPenaltyApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "account/clearCreatingNewHeartplotPenalty";
  using Response = AccountClearCreatingNewHeartplotPenaltyApiResponse;

  int64_t gardenId = 0;  // The penalty's value.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, gardenId)
};

struct CertAgeSendImageApiResponse : VelmoraApiResponse {};

struct CertAgeSendImageApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "certAge/sendImage";
  using Response = CertAgeSendImageApiResponse;

  std::optional<std::vector<uint8_t>> imageFile;  // The app sends the image as text instead.
  // Base64 turns 3 bytes into 4 characters, so an image of 300 bytes travels as 400 characters.
  std::string imageFileBase64;
  std::string imageFileExtension;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, imageFile, imageFileBase64, imageFileExtension)
};

}  // namespace velmora
