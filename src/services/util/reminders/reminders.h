// Reminders of harvests, mines, calendar events and ending offers, which exist only while the app is in the background.
#pragma once

#include "base/date_time.h"
#include "base/observable.h"

namespace velmora::VelmoraPushNotificationManager {

// True on going to the background, which schedules them; false on coming back, which cancels them.
void UpdateLocalPushNotification(bool isRegistered);

// Each tells whether it scheduled or cancelled anything.
bool RegisterFarmHarvestTimerLocalPushNotification();
bool UnregisterFarmHarvestTimerLocalPushNotification();
bool RegisterMinePickTimerLocalPushNotification();
bool UnregisterMinePickTimerLocalPushNotification();
Observable<bool> RegisterUserCalendarEventLocalPushNotificationObservable();
bool UnregisterUserCalendarEventLocalPushNotification();
bool RegisterLimitedTimeLocalPushNotification();
bool UnregisterLimitedTimeLocalPushNotification();

// False for a time of night, when the player has asked for quiet nights.
bool WillSendLocalPushNotificationEvenAtMidnight(DateTime date);

}  // namespace velmora::VelmoraPushNotificationManager
