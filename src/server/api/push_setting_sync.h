// Brings the server's push-notification setting in line with the switches on this device.
#pragma once

#include "records/user/system.h"

namespace velmora::UserPushNotificationSettingInfoExtends {

// Kinds that have no switch here stay as they are.
void Sync(UserPushNotificationSettingInfo& setting);

}  // namespace velmora::UserPushNotificationSettingInfoExtends
