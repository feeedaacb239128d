// When, on the server clock, the player is to be reminded of offers that are about to end.
#pragma once

#include "prefs/json_key.h"

namespace velmora::LocalPrefsUtil::LocalPushNotification {

inline constexpr JsonListKey<DateTime> GachaNotificationDateList{"localPushNotification/gachaNotificationDateList",
                                                                 Scope::Shared};
inline constexpr JsonListKey<DateTime> ShopNotificationDateList{"localPushNotification/shopNotificationDateList",
                                                                Scope::Shared};
inline constexpr JsonListKey<DateTime> GachaRevivalNotificationDateList{
    "localPushNotification/gachaRevivalNotificationDateList", Scope::Shared};

}  // namespace velmora::LocalPrefsUtil::LocalPushNotification
