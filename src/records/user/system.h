// Records of the app's machinery: server notifications, tutorial progress, login bonuses and settings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/notification.h"
#include "master/enums/progress.h"

namespace velmora {

// Something that the server wants the app to do; any response may carry some.
struct UserNotificationInfo {
  int64_t id = 0;
  DateTime createAt;
  int64_t userId = 0;
  NotificationType notificationType{};
  NotificationNoticeEventType notificationNoticeEventType{};
  int64_t notificationValue = 0;
  std::optional<std::string> message;  // Absent when the notification carries none.
  VELMORA_FIELDS(id, createAt, userId, notificationType, notificationNoticeEventType, notificationValue, message)

  // Whether both ask for the same, whenever and for whomever they were made.
  bool Same(const UserNotificationInfo& other) const;
};

struct UserApiTemplateInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t apiTemplateId = 0;
  std::string apiTemplateMessage;
  VELMORA_FIELDS(id, userId, apiTemplateId, apiTemplateMessage)
};

struct TutorialInfo {
  TutorialCategoryType type{};  // How far the main tutorial has come.
  std::string spot;             // The numbers of the spot tutorials played, joined with commas.
  VELMORA_FIELDS(type, spot)

  // Pieces that are no category number are skipped.
  std::vector<TutorialCategoryType> GetSpotList() const;
};

struct DailyLoginBonusInfo {
  int64_t dailyLoginBonusId = 0;
  DateTime receivedDay;
  VELMORA_FIELDS(dailyLoginBonusId, receivedDay)
};

struct SpecialLoginBonusInfo {
  int64_t specialLoginBonusId = 0;
  int32_t receivedCount = 0;  // This time included.
  DateTime receivedDay;
  VELMORA_FIELDS(specialLoginBonusId, receivedCount, receivedDay)
};

struct UserPushNotificationSettingInfo {
  std::vector<PushNotificationType> ignoreList;  // The kinds that the user does not want.
  VELMORA_FIELDS(ignoreList)
};

namespace UserPushNotificationSettingInfoExtends {

void UpdateIgnoreList(UserPushNotificationSettingInfo& setting, PushNotificationType type, bool isOn);

}  // namespace UserPushNotificationSettingInfoExtends

struct ContentRegisterInfo {
  std::string catalogPath;
  std::string hashSummary;
  std::string battleHashSummary;
  std::string rootPath;
  VELMORA_FIELDS(catalogPath, hashSummary, battleHashSummary, rootPath)
};

struct PushNotificationPersonalDeliveryInfo {
  int64_t userId = 0;
  int64_t userGardenId = 0;
  PushNotificationPersonalDeliveryMessageType type{};
  int64_t value = 0;
  DateTime deliveryTime;
  std::string cancelHash;
  VELMORA_FIELDS(userId, userGardenId, type, value, deliveryTime, cancelHash)
};

// Volumes run from 0 to 100.
struct UserSettingOptionsInfo {
  uint8_t isBgmMute = 0;
  int32_t bgmVolume = 0;
  uint8_t isSoundMute = 0;
  int32_t soundVolume = 0;
  uint8_t isVoiceMute = 0;
  int32_t voiceVolume = 0;
  uint8_t canPushGuerillaEvent = 0;
  uint8_t canPushSecretChat = 0;
  uint8_t canPushOutOfStock = 0;
  uint8_t canPushOthers = 0;
  VELMORA_FIELDS(isBgmMute, bgmVolume, isSoundMute, soundVolume, isVoiceMute, voiceVolume, canPushGuerillaEvent,
                 canPushSecretChat, canPushOutOfStock, canPushOthers)
};

struct UserSettingsInfo {
  uint8_t itemFilterType = 0;
  uint8_t itemSortType = 0;
  uint8_t masterDownloadType = 0;
  VELMORA_FIELDS(itemFilterType, itemSortType, masterDownloadType)
};

}  // namespace velmora
