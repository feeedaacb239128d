// The master tables of the gacha, from which the server draws.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/item.h"
#include "master/enums/shop.h"
#include "master/item.h"
#include "master/localized.h"
#include "master/master_entry.h"

namespace velmora {

// A daily window. It runs over midnight when it ends at or before its start.
struct TimeSpanPairMI {
  TimeSpan startMoment;
  TimeSpan endMoment;
  VELMORA_FIELDS(startMoment, endMoment)

  // Both ends belong to the window.
  bool InPeriod(TimeSpan now) const {
    if (startMoment < endMoment) return startMoment <= now && now <= endMoment;
    return startMoment <= now || now <= endMoment;
  }
};

// When something is open.
struct OpeningConditionMI {
  bool hasDateCondition = false;
  DateTime startDate;
  DateTime endDate;
  bool hasMomentCondition = false;
  TimeSpan startMoment;
  TimeSpan endMoment;
  bool hasDayCondition = false;
  int32_t openingDays = 0;
  VELMORA_FIELDS(hasDateCondition, startDate, endDate, hasMomentCondition, startMoment, endMoment, hasDayCondition,
                 openingDays)
};

// The same with several daily windows.
struct OpeningConditionTimesMI {
  bool hasDateCondition = false;
  DateTime startDate;
  DateTime endDate;
  bool hasMomentCondition = false;
  std::vector<TimeSpanPairMI> momentConditionList;
  bool hasDayCondition = false;
  int32_t openingDays = 0;
  VELMORA_FIELDS(hasDateCondition, startDate, endDate, hasMomentCondition, momentConditionList, hasDayCondition,
                 openingDays)
};

struct GachaBoxMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/gachaBox", .isClientTarget = false};

  int64_t id = 0;
  GachaBoxType type{};
  LocalizedText name;
  std::string description;
  std::vector<int64_t> gachaBoxDetailIdList;
  std::vector<ItemMI> pickupItemList;
  OpeningConditionMI openingCondition;
  int64_t conditionId = 0;
  int64_t bannerId = 0;
  int32_t displayOrder = 0;
  bool isDisabled = false;
  std::string url;
  bool isPermittedCoax = false;
  bool isPermittedGachaRevival = false;
  int64_t mainBrandId = 0;
  VELMORA_FIELDS(id, type, name, description, gachaBoxDetailIdList, pickupItemList, openingCondition, conditionId,
                 bannerId, displayOrder, isDisabled, url, isPermittedCoax, isPermittedGachaRevival, mainBrandId)
};

// One way to draw from a box.
struct GachaBoxDetailMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/gachaBoxDetail", .isClientTarget = false};

  int64_t id = 0;
  std::string name;
  LocalizedText display;
  int32_t count = 0;
  ItemMI requiredItem;
  int32_t permanentLimitCount = 0;
  int32_t dailyLimitCount = 0;
  TimeSpan dailyLimitResetTime;
  int32_t intervalSeconds = 0;
  int32_t displayOrder = 0;
  RarityType guaranteedRarity{};
  int32_t guaranteedCount = 0;
  int32_t highChancePossibleCount = 0;
  std::vector<GachaItemMI> highChanceGachaItemList;
  std::vector<GachaItemMI> optionalGachaItemList;
  VELMORA_FIELDS(id, name, display, count, requiredItem, permanentLimitCount, dailyLimitCount, dailyLimitResetTime,
                 intervalSeconds, displayOrder, guaranteedRarity, guaranteedCount, highChancePossibleCount,
                 highChanceGachaItemList, optionalGachaItemList)
};

// One item in a box's pool.
struct GachaBoxContainerMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/gachaBoxContainer", .isClientTarget = false};

  int64_t id = 0;
  int64_t gachaBoxId = 0;
  GachaItemMI gachaItem;
  std::string supplement;
  VELMORA_FIELDS(id, gachaBoxId, gachaItem, supplement)
};

struct ChanceCountMI {
  int32_t count = 0;
  int32_t chanceWeight = 0;
  VELMORA_FIELDS(count, chanceWeight)
};

struct ChanceItemMI {
  ItemMI rewardItem;
  int32_t chanceWeight = 0;
  VELMORA_FIELDS(rewardItem, chanceWeight)
};

// An item asked of the partner, with the box that holds it.
struct ItemGachaBoxSetMI {
  ItemMI item;
  int64_t GachaBoxId = 0;  // The key has a capital on the wire.
  VELMORA_FIELDS(item, GachaBoxId)
};

}  // namespace velmora
