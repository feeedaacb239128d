// The master tables of what two partners do together. Their texts are single columns, without language variants.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/pair.h"
#include "master/master_entry.h"

namespace velmora {

struct ClosenessMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/closeness"};

  int64_t id = 0;
  std::string name;
  int32_t rangeMin = 0;
  int32_t rangeMax = 0;
  VELMORA_FIELDS(id, name, rangeMin, rangeMax)
};

// A kind of event for the couple's calendar.
struct CalendarEventMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/calendarEvent"};

  int64_t id = 0;
  std::string title;
  std::string description;
  bool isShare = false;
  bool isFixedTop = false;
  bool isSpecial = false;
  bool isCoupleOnly = false;
  std::vector<int64_t> idListToOpen;
  ReferenceDateType referenceDateType{};
  IntervalType referenceDateIntervalType{};
  int32_t referenceDateIntervalValue = 0;
  IntervalType repeatIntervalType{};
  int32_t repeatIntervalValue = 0;
  IntervalType notificationIntervalType{};
  int32_t notificationIntervalValue = 0;
  std::vector<int64_t> firstShopItemIdList;
  std::vector<int64_t> firstSpecialShopItemIdList;
  std::vector<int64_t> secondOrLaterShopItemIdList;
  VELMORA_FIELDS(id, title, description, isShare, isFixedTop, isSpecial, isCoupleOnly, idListToOpen, referenceDateType,
                 referenceDateIntervalType, referenceDateIntervalValue, repeatIntervalType, repeatIntervalValue,
                 notificationIntervalType, notificationIntervalValue, firstShopItemIdList, firstSpecialShopItemIdList,
                 secondOrLaterShopItemIdList)
};

// A chat message that the app sends on the user's behalf.
struct FixedMessageMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/fixedMessage"};

  int64_t id = 0;
  FixedMessageType type{};
  std::string content;  // Sent as it stands, the same for both partners.
  VELMORA_FIELDS(id, type, content)
};

// One queued timeline post.
struct TimelinePostSetMI {
  TimelineType timelineType{};
  int64_t timelineValue = 0;
  int64_t toUserId = 0;
  int64_t toUserGardenId = 0;
  std::optional<std::string> message;  // Null for a post that says nothing, as an avatar's action.
  DateTime createdAt;
  VELMORA_FIELDS(timelineType, timelineValue, toUserId, toUserGardenId, message, createdAt)
};

}  // namespace velmora
