// The calls for the settings that the server keeps: option switches and push notifications.
#pragma once

#include "base/observable.h"
#include "records/endpoints/settings.h"

namespace velmora::APIConnection {

Observable<PushNotificationGetUserSettingApiResponse> PushNotificationGetUserSetting();
Observable<PushNotificationPutUserSettingApiResponse> PushNotificationPutUserSetting(
    const UserPushNotificationSettingInfo& userPushNotificationSetting);

Observable<OptionSettingsUpdateApiResponse> OptionSettingsUpdate(const UserOptionSettingsInfo& userOptionSettings);

}  // namespace velmora::APIConnection
