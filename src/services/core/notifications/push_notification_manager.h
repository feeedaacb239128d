// The app's notification channel, its push registration and its icon badge. What is scheduled while the app is in the
// background is decided in services/core/notifications/reminders.h.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/observable.h"

namespace velmora::VelmoraPushNotificationManager {

// Cancels every notification, asks for permission and fetches the token. It finishes whatever is refused or fails.
Observable<Unit> InitObservable();
// Empty until a token has arrived.
const std::string& DeviceToken();
// Whether the system lets the app's notifications through.
bool IsEnabled();

// The time is on the device's clock. Returns the id to cancel by.
int SendLocalNotification(const std::string& title, const std::string& text, DateTime scheduledDateTime);
void CancelLocalNotification(int id);
void CancelAllLocalNotification();

void SetBadge(int number);
// Forgets what was unseen from these users.
void RemoveAndRefreshIconBadgeCount(const std::vector<int64_t>& userIdList);

}  // namespace velmora::VelmoraPushNotificationManager
