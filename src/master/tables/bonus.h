// The master tables of what players are given: presents, login bonuses, spot bonuses and charge bonuses.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/display.h"
#include "master/enums/item.h"
#include "master/enums/shop.h"
#include "master/item.h"
#include "master/localized.h"
#include "master/master_entry.h"

namespace velmora {

// A present that the operators distribute.
struct PresentManagementMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/presentManagement", .isClientTarget = false};

  int64_t id = 0;
  ItemType itemType{};
  int64_t itemId = 0;
  int32_t num = 0;
  int64_t ownerUserId = 0;
  std::optional<std::string> extendedParameters;
  std::string display;
  DateTime startDate;
  DateTime endDate;
  VELMORA_FIELDS(id, itemType, itemId, num, ownerUserId, extendedParameters, display, startDate, endDate)

  // Whether both are the same present but for the count.
  bool Same(const PresentManagementMB& other) const {
    return CreateItemMI().Same(other.CreateItemMI()) && display == other.display && startDate == other.startDate &&
           endDate == other.endDate;
  }

  ItemMI CreateItemMI() const { return {itemType, itemId, ownerUserId, num, extendedParameters}; }
};

// One entry of an operator's distribution list.
struct PresentDistributionDataSet {
  int64_t number = 0;
  ItemMI item;
  int64_t userId = 0;
  std::string playerId;
  std::string display;
  std::string token;
  bool isDirect = false;
  VELMORA_FIELDS(number, item, userId, playerId, display, token, isDirect)
};

// Why a present was given; travels as JSON inside the display text of a present.
struct PresentDisplayValueSetMI {
  PresentDisplayType presentDisplayType{};
  int64_t value = 0;
  VELMORA_FIELDS(presentDisplayType, value)
};

struct DailyLoginBonusMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/dailyLoginBonus"};

  int64_t id = 0;
  LocalizedText name;
  LoginBonusDialogType dialogType{};
  std::string bannerImageFileName;
  DateTime startDate;
  DateTime endDate;
  int64_t conditionId = 0;
  bool isDirectPresent = false;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(id, name, dialogType, bannerImageFileName, startDate, endDate, conditionId, isDirectPresent,
                 rewardItemList)
};

// A series that pays by the number of logins.
struct SpecialLoginBonusMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/specialLoginBonus"};

  int64_t id = 0;
  LocalizedText name;
  LoginBonusDialogType dialogType{};
  std::string bannerImageFileName;
  DateTime startDate;
  DateTime endDate;
  int64_t conditionId = 0;
  bool isIgnoreConditionWhileContinuing = false;
  bool isDirectPresent = false;
  std::vector<ItemMI> loginBonusItemList;
  VELMORA_FIELDS(id, name, dialogType, bannerImageFileName, startDate, endDate, conditionId,
                 isIgnoreConditionWhileContinuing, isDirectPresent, loginBonusItemList)
};

// Paid once for tapping a bonus button.
struct SpotBonusMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/spotBonus"};

  int64_t id = 0;
  std::string name;
  SpotBonusType type{};
  DateTime startDate;
  DateTime endDate;
  int64_t conditionId = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(id, name, type, startDate, endDate, conditionId, rewardItemList)
};

// A web page that pops up at a named place of the app.
struct SpotPopupMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/spotPopup"};

  int64_t id = 0;
  std::string targetName;
  LocalizedText url;
  LocalizedText title;
  int64_t conditionId = 0;
  int32_t sortOrder = 0;
  FrequencyToDisplayType displayType{};
  DateTime startDate;
  DateTime endDate;
  VELMORA_FIELDS(id, targetName, url, title, conditionId, sortOrder, displayType, startDate, endDate)
};

// An item that a new account starts with.
struct InitialItemMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/initialItem"};

  int64_t id = 0;
  ItemType itemType{};
  int64_t itemId = 0;
  int32_t num = 0;
  VELMORA_FIELDS(id, itemType, itemId, num)
};

struct ChargeBonusMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/chargeBonus"};

  int64_t id = 0;
  LocalizedText title;
  LocalizedText description;
  ChargeBonusTermType termType{};
  DateTime startDate;
  DateTime endDate;
  int64_t conditionId = 0;
  VELMORA_FIELDS(id, title, description, termType, startDate, endDate, conditionId)
};

struct ChargeBonusRewardMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/chargeBonusReward"};

  int64_t id = 0;
  int64_t chargeBonusId = 0;
  int32_t paidOrb = 0;
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS(id, chargeBonusId, paidOrb, rewardItemList)
};

}  // namespace velmora
