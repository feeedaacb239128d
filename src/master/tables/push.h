// The master tables of the server's push notifications.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/notification.h"
#include "master/enums/user.h"
#include "master/localized.h"
#include "master/master_entry.h"

namespace velmora {

// A recurring notification for the users whose id divided by `divisor` leaves `reminder`.
struct PushNotificationIntervalMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/pushNotificationInterval", .isClientTarget = false};

  int64_t id = 0;
  std::vector<DeviceType> deviceTypeList;
  PushNotificationType type{};
  std::string title;
  std::string text;
  int32_t badge = 0;
  TimeSpan time;
  DateTime startDate;
  DateTime endDate;
  int32_t openingDays = 0;
  std::vector<DayOfWeek> dayOfWeekList;
  int64_t divisor = 0;
  int64_t reminder = 0;
  VELMORA_FIELDS(id, deviceTypeList, type, title, text, badge, time, startDate, endDate, openingDays, dayOfWeekList,
                 divisor, reminder)
};

// A notification that is sent once.
struct PushNotificationTimeSpecifiedMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/pushNotificationTimeSpecified", .isClientTarget = false};

  int64_t id = 0;
  std::vector<DeviceType> deviceTypeList;
  PushNotificationType type{};
  std::string title;
  std::string text;
  int32_t badge = 0;
  DateTime execDateTime;
  int64_t divisor = 0;
  int64_t reminder = 0;
  VELMORA_FIELDS(id, deviceTypeList, type, title, text, badge, execDateTime, divisor, reminder)
};

// The text that is pushed for one action of a user.
struct PushNotificationMessageMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/pushNotificationMessage", .isClientTarget = false};

  int64_t id = 0;
  PushNotificationActionType pushNotificationActionType{};
  LocalizedText description;
  VELMORA_FIELDS(id, pushNotificationActionType, description)
};

struct AnnouncementOtherNotificationMI {
  NotificationNoticeEventType notificationNoticeEventType{};
  std::string url;
  VELMORA_FIELDS(notificationNoticeEventType, url)
};

}  // namespace velmora
