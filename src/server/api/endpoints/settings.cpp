/*
 * Reads and stores settings with single requests. Both writes copy a whole settings record into
 * the request rather than one changed field, so a caller that alters one switch also sends
 * whatever the other fields of its record hold.
 */
#include "server/api/endpoints/settings.h"

#include "server/api/request.h"

namespace velmora::APIConnection {

Observable<PushNotificationGetUserSettingApiResponse> PushNotificationGetUserSetting() {
  return Send(PushNotificationGetUserSettingApiRequest{});
}

Observable<PushNotificationPutUserSettingApiResponse> PushNotificationPutUserSetting(
    const UserPushNotificationSettingInfo& userPushNotificationSetting) {
  PushNotificationPutUserSettingApiRequest request;
  request.userPushNotificationSetting = userPushNotificationSetting;
  return Send(request);
}

Observable<OptionSettingsUpdateApiResponse> OptionSettingsUpdate(const UserOptionSettingsInfo& userOptionSettings) {
  OptionSettingsUpdateApiRequest request;
  request.userOptionSettings = userOptionSettings;
  return Send(request);
}

}  // namespace velmora::APIConnection
