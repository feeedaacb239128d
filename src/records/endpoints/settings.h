// The settings that the server keeps: option switches and push notifications.
#pragma once

#include "records/api_base.h"

namespace velmora {

// Sends the option switches, and reads or sends the push notification settings. The two update
// calls return nothing beyond the base response, so the caller keeps the values it sent.
struct OptionSettingsUpdateApiResponse : VelmoraApiResponse {};

struct OptionSettingsUpdateApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "optionSettings/update";
  using Response = OptionSettingsUpdateApiResponse;

  // The whole record goes out rather than the one switch that changed, so start from the current
  // settings or the others are sent at their defaults.
  UserOptionSettingsInfo userOptionSettings;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userOptionSettings)
};

struct PushNotificationGetUserSettingApiResponse : VelmoraApiResponse {
  UserPushNotificationSettingInfo userPushNotificationSetting;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userPushNotificationSetting)
};

struct PushNotificationGetUserSettingApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pushNotification/getUserSetting";
  using Response = PushNotificationGetUserSettingApiResponse;
};

struct PushNotificationPutUserSettingApiResponse : VelmoraApiResponse {};

struct PushNotificationPutUserSettingApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "pushNotification/putUserSetting";
  using Response = PushNotificationPutUserSettingApiResponse;

  // Has the same type as the get reply, so a caller can fetch the record, change one value and
  // send it back.
  UserPushNotificationSettingInfo userPushNotificationSetting;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userPushNotificationSetting)
};

}  // namespace velmora
