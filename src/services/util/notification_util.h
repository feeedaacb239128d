// When to remind the player of an offer that is about to end, and which pushes the server may send.
#pragma once

#include <vector>

#include "base/date_time.h"
#include "base/observable.h"

namespace velmora::NotificationUtil {

// For the offer that this condition limits to some hours after registration; the epoch for no reminder. An interval
// below 1 stands for the usual one.
DateTime GetLocalPushNotificationDateTime(int64_t conditionId, int64_t intervalHour = 0);
// Each time once, in the order of the conditions.
std::vector<DateTime> GetLocalPushNotificationDateTimeList(const std::vector<int64_t>& conditionIdList,
                                                           int64_t intervalHour = 0);

// Brings the server's list of unwanted pushes in line with the player's switches.
Observable<Unit> SyncUserPushNotificationSettingObservable();

}  // namespace velmora::NotificationUtil
