// The master tables of a garden's layout, its locks, its house and the player's level.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/garden.h"
#include "master/enums/progress.h"
#include "master/item.h"
#include "master/localized.h"
#include "master/master_entry.h"

namespace velmora {

struct GardenMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/garden"};

  int64_t id = 0;
  bool isLove = false;
  std::vector<int64_t> areaIdList;
  int32_t itemTypeToTaskClear = 0;
  int64_t itemIdToTaskClear = 0;
  std::vector<int64_t> initialOpenAreaIdList;
  VELMORA_FIELDS(id, isLove, areaIdList, itemTypeToTaskClear, itemIdToTaskClear, initialOpenAreaIdList)
};

// One obje slot of an island area.
struct IslandObjeOpenTaskIdSetMI {
  int32_t slotNumber = 0;
  int64_t openTaskId = 0;
  FreeAreaType freeAreaType{};
  VELMORA_FIELDS(slotNumber, openTaskId, freeAreaType)
};

struct AreaMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/area"};

  int64_t id = 0;
  LocalizedText name;
  LocalizedText description;
  std::vector<ItemMI> rewardItemList;
  int64_t placedObjeId = 0;
  FreeAreaType freeAreaType{};
  int64_t openObjeTaskId = 0;
  int32_t minScrollX = 0;
  int32_t maxScrollX = 0;
  int32_t minScrollZ = 0;
  int32_t maxScrollZ = 0;
  bool isLove = false;
  std::vector<int64_t> elementIdList;
  bool isIsland = false;  // Its obje slots are those of the list below.
  std::vector<IslandObjeOpenTaskIdSetMI> islandObjeOpenTaskIdSetList;
  VELMORA_FIELDS(id, name, description, rewardItemList, placedObjeId, freeAreaType, openObjeTaskId, minScrollX,
                 maxScrollX, minScrollZ, maxScrollZ, isLove, elementIdList, isIsland, islandObjeOpenTaskIdSetList)

  // The task that opens an obje slot and who may fill it. An ordinary area has one slot, whatever its number.
  IslandObjeOpenTaskIdSetMI ObjeSlot(int32_t slotNumber) const {
    if (!isIsland) return {slotNumber, openObjeTaskId, freeAreaType};
    for (const auto& slot : islandObjeOpenTaskIdSetList) {
      if (slot.slotNumber == slotNumber) return slot;
    }
    return {.slotNumber = slotNumber};
  }
};

// Which obje of each partner stands in an island slot; 0 is none.
struct IslandPlacedUserObjeSetMI {
  int32_t slotNumber = 0;
  int64_t userObjeId = 0;
  int64_t shareUserObjeId = 0;
  VELMORA_FIELDS(slotNumber, userObjeId, shareUserObjeId)
};

// A fixed feature of the garden that passes through numbered phases.
struct ElementMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/element"};

  int64_t id = 0;
  LocalizedText name;
  bool isDecoratable = false;
  std::vector<int32_t> activeFalsePhaseNumberList;  // Phases in which it is hidden.
  std::vector<int32_t> withAnimationPhaseNumberList;
  VELMORA_FIELDS(id, name, isDecoratable, activeFalsePhaseNumberList, withAnimationPhaseNumberList)
};

// What an element can wear in one phase.
struct DecorationMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/decoration"};

  int64_t id = 0;
  int64_t elementId = 0;
  bool initialSelectable = false;
  int32_t phaseNumber = 0;
  int32_t price = 0;
  bool notForSale = false;
  std::string skinName;
  VELMORA_FIELDS(id, elementId, initialSelectable, phaseNumber, price, notForSale, skinName)
};

// A garden object that is shown while the trigger's value lies in [fromValue, toValue).
struct LockableFieldObjectMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/lockableFieldObjectMB"};

  int64_t id = 0;
  std::string targetName;
  LockTriggerType triggerType{};
  int64_t fromValue = 0;
  int64_t toValue = 0;
  int64_t conditionId = 0;
  DateTime startDate;
  DateTime endDate;
  VELMORA_FIELDS(id, targetName, triggerType, fromValue, toValue, conditionId, startDate, endDate)
};

// A part of the interface that is locked while the trigger's value lies in [fromValue, toValue).
struct LockableUIMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/lockableUI"};

  int64_t id = 0;
  std::string targetUIName;
  LockTriggerType triggerType{};
  int64_t fromValue = 0;
  int64_t toValue = 0;
  int64_t conditionId = 0;
  VELMORA_FIELDS(id, targetUIName, triggerType, fromValue, toValue, conditionId)
};

struct HouseLevelUpTableMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/houseLevelUpTable"};

  int64_t id = 0;
  int32_t nextLevel = 0;
  int32_t num = 0;
  int32_t total = 0;
  VELMORA_FIELDS(id, nextLevel, num, total)
};

// The obje categories that one group of the house accepts.
struct HouseLimitedObjeCategoryMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/houseLimitedObjeCategory"};

  int64_t id = 0;
  GardenColorType gardenColor{};
  int32_t setLevel = 0;  // The group, counted from 1.
  ObjeCategoryType targetObjeMainCategory{};
  ObjeCategoryType targetObjeSubCategory{};
  VELMORA_FIELDS(id, gardenColor, setLevel, targetObjeMainCategory, targetObjeSubCategory)
};

// The step to the player's next level. The id is the current level.
struct LevelUpTableMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/levelUpTable"};

  int64_t id = 0;
  int32_t nextLevel = 0;
  int32_t num = 0;
  int32_t total = 0;
  VELMORA_FIELDS(id, nextLevel, num, total)
};

}  // namespace velmora
