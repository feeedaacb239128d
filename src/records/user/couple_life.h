// What partners share outside the garden: timeline, coaxes, calendar and presents.
#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/item.h"
#include "master/enums/pair.h"
#include "master/enums/shop.h"
#include "master/item.h"
#include "records/qen_env.h"

namespace velmora {

// An entry of the timeline or the chat.
struct UserTimelineInfo {
  int64_t id = 0;
  int64_t userId = 0;
  TimelineType timelineType{};
  int64_t timelineValue = 0;          // The action, stamp or fixed message, depending on the type.
  int64_t timelineOptionalValue = 0;  // The item or count of a garden action.
  int64_t fromUserId = 0;
  int64_t toUserId = 0;
  std::string message;
  bool readFlag = false;
  DateTime createAt;
  DateTime modifyAt;
  VELMORA_FIELDS(id, userId, timelineType, timelineValue, timelineOptionalValue, fromUserId, toUserId, message,
                 readFlag, createAt, modifyAt)
};

// A request to the partner to give an item or to wear it.
struct UserCoaxInfo {
  int64_t id = 0;
  int64_t userId = 0;  // Who was asked.
  int64_t userGardenId = 0;
  int64_t shareUserId = 0;  // Who asks.
  CoaxType coaxType{};
  int64_t gachaBoxId = 0;
  ItemType itemType{};
  int64_t itemId = 0;
  DateTime expiredAt;
  VELMORA_FIELDS(id, userId, userGardenId, shareUserId, coaxType, gachaBoxId, itemType, itemId, expiredAt)
};

struct UserCalendarEventInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t shareUserId = 0;
  int64_t ownerUserId = 0;  // Who created the entry.
  int64_t calendarEventId = 0;
  std::string title;
  std::string description;
  bool isFixedTop = false;
  DateTime eventDate = QenEnv::Epoch();
  DateTime nextEventDate = QenEnv::Epoch();
  IntervalType repeatIntervalType{};
  int32_t repeatIntervalValue = 0;
  IntervalType notificationIntervalType{};
  int32_t notificationIntervalValue = 0;
  int64_t firstShopItemId = 0;
  DateTime firstShopItemPurchaseTime = QenEnv::Epoch();
  int64_t shopItemId = 0;
  DateTime shopItemPurchaseTime = QenEnv::Epoch();
  int32_t dateSwitchReferenceMinute = 0;  // The user's day shift when the entry was registered.
  VELMORA_FIELDS(id, userId, shareUserId, ownerUserId, calendarEventId, title, description, isFixedTop, eventDate,
                 nextEventDate, repeatIntervalType, repeatIntervalValue, notificationIntervalType,
                 notificationIntervalValue, firstShopItemId, firstShopItemPurchaseTime, shopItemId,
                 shopItemPurchaseTime, dateSwitchReferenceMinute)
};

struct UserPresentBoxInfo {
  int64_t id = 0;
  int64_t userId = 0;
  ItemType itemType{};
  int64_t itemId = 0;
  int32_t num = 0;
  int64_t ownerUserId = 0;
  std::optional<std::string> extendedParameters;
  std::string display;  // The text shown with the present.
  std::optional<DateTime> receiveDateLimit;
  uint8_t isDeleted = 0;
  ReceiveType receiveType{};
  DateTime createAt;
  DateTime modifyAt;
  DateTime sentTime;
  DateTime receivedTime;
  VELMORA_FIELDS(id, userId, itemType, itemId, num, ownerUserId, extendedParameters, display, receiveDateLimit,
                 isDeleted, receiveType, createAt, modifyAt, sentTime, receivedTime)

  ItemMI CreatePresentItemMI() const { return {itemType, itemId, ownerUserId, num, extendedParameters}; }
};

struct UserPresentHistoryInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t shareUserId = 0;  // Who sent the present.
  ItemType itemType{};
  int64_t itemId = 0;
  int32_t num = 0;
  int64_t ownerUserId = 0;
  std::optional<std::string> extendedParameters;
  DateTime sentTime;
  VELMORA_FIELDS(id, userId, shareUserId, itemType, itemId, num, ownerUserId, extendedParameters, sentTime)

  ItemMI CreatePresentItemMI() const { return {itemType, itemId, ownerUserId, num, extendedParameters}; }
};

}  // namespace velmora
