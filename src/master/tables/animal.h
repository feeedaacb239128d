// The master tables of visiting animals, their feeds, and pets.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/event.h"
#include "master/enums/garden.h"
#include "master/enums/item.h"
#include "master/enums/shop.h"
#include "master/item.h"
#include "master/localized.h"
#include "master/master_entry.h"

namespace velmora {

// A place where an animal can sit, with its offset from the decoration.
struct AnimalTargetDecorationMI {
  // The type has no id or kEntry of its own: it exists only inside the row that lists it.
  int64_t decorationId = 0;
  float appearRate = 0;
  float x = 0;
  float y = 0;
  float z = 0;
  std::string waitAnimationName;
  std::string tappedAnimationName;
  VELMORA_FIELDS(decorationId, appearRate, x, y, z, waitAnimationName, tappedAnimationName)
};

// Loaded in the first batch. Rows of other tables are named by id and not by pointer, so they are
// looked up when needed and follow a reload.
struct AnimalMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/animal"};

  int64_t id = 0;
  int32_t number = 0;
  int64_t picturebookSheetId = 0;
  RarityType rarity{};
  // Read as `name()`: in Korean it is the "nameKOKR" column, or "name" if that one is empty.
  LocalizedText name;
  LocalizedText description;
  int32_t appearDurationStart = 0;
  int32_t appearDurationEnd = 0;
  int32_t appearTimeStart = 0;
  int32_t appearTimeEnd = 0;
  int32_t foodCost = 0;
  bool isBuddyOnly = false;
  bool isCoupleOnly = false;
  // Held by value inside the row, so pointers to its elements last as long as the row, which is
  // the life of the process.
  std::vector<AnimalTargetDecorationMI> targetDecorationList;
  std::vector<AnimalRewardItemMI> rewardItemList;
  DateTime startDate;
  DateTime endDate;
  VELMORA_FIELDS(id, number, picturebookSheetId, rarity, name, description, appearDurationStart, appearDurationEnd,
                 appearTimeStart, appearTimeEnd, foodCost, isBuddyOnly, isCoupleOnly, targetDecorationList,
                 rewardItemList, startDate, endDate)
};

// In neither load batch, as are the two pet tables below. Unless something loads it earlier, the
// first GetMasterOf reads and parses its file on the calling thread.
struct FeedMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/feed"};

  int64_t id = 0;
  LocalizedText name;
  LocalizedText description;
  FeedGradeType grade{};
  int32_t judgeDuration = 0;  // Minutes between two checks for animals.
  FeedEffectType effect{};
  ShopItemCurrencyType currencyType{};
  int32_t price = 0;
  int32_t sortOrder = 0;
  int32_t pushNotificationPersonalDeliveryRate = 0;
  VELMORA_FIELDS(id, name, description, grade, judgeDuration, effect, currencyType, price, sortOrder,
                 pushNotificationPersonalDeliveryRate)
};

// A place beside the avatar.
struct PetPositionMI {
  std::string name;
  float x = 0;
  float y = 0;
  bool isFront = false;
  VELMORA_FIELDS(name, x, y, isFront)
};

// A record with a single field, so that an entry of `actionList` has a named column and is not a
// bare string.
struct PetActionMI {
  std::string animationName;
  VELMORA_FIELDS(animationName)
};

// The animations are given by name, each defaulting to an empty string.
struct PetMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/pet"};

  int64_t id = 0;
  LocalizedText name;
  std::vector<ItemMI> requiredItemList;
  std::string waitAnimationName;
  std::string walkAnimationName;
  std::string warpAnimationName;
  std::string tappedAnimationName;
  std::string sleepAnimationName;
  std::vector<PetPositionMI> positionList;
  std::vector<PetActionMI> actionList;
  // This and the condition below stay 0 when a row made in code sets neither.
  int64_t taskId = 0;
  int64_t conditionId = 0;
  int32_t sortOrder = 0;
  VELMORA_FIELDS(id, name, requiredItemList, waitAnimationName, walkAnimationName, warpAnimationName,
                 tappedAnimationName, sleepAnimationName, positionList, actionList, taskId, conditionId, sortOrder)
};

// Start and end are plain fields: nothing here checks their order or whether the battle is
// running, which is left to the code that reads the row.
struct PetBattleMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/petBattle"};

  int64_t id = 0;
  std::string name;  // Without language variants, as its description.
  std::string description;
  PetBattleType type{};
  int32_t backgroundId = 0;
  DateTime startDate;
  DateTime endDate;
  int32_t petBattleGroupNo = 0;
  int32_t petBattleRewardNo = 0;
  int32_t dailyAggregateReferenceSecond = 0;
  DateTime aggregateDate;
  DateTime settingDate;
  VELMORA_FIELDS(id, name, description, type, backgroundId, startDate, endDate, petBattleGroupNo, petBattleRewardNo,
                 dailyAggregateReferenceSecond, aggregateDate, settingDate)
};

}  // namespace velmora
