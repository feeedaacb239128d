// The master tables of what a garden grows: farm slots, seeds, crops and fertilizers.
#pragma once

#include <string>
#include <vector>

#include "base/describe.h"
#include "master/enums/garden.h"
#include "master/enums/item.h"
#include "master/localized.h"
#include "master/master_entry.h"
#include "master/tables/nature.h"

namespace velmora {

struct FarmMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/farm"};

  int64_t id = 0;
  int32_t slotNumber = 0;
  bool isLove = false;
  VELMORA_FIELDS(id, slotNumber, isLove)
};

struct SeedMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/seed"};

  int64_t id = 0;
  LocalizedText name;
  LocalizedText description;
  int32_t price = 0;
  bool isPermittedPresent = false;
  int32_t presentCost = 0;
  bool isLove = false;  // For the farms of a shared garden.
  VELMORA_FIELDS(id, name, description, price, isPermittedPresent, presentCost, isLove)
};

struct CropMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/crop"};

  int64_t id = 0;
  int32_t number = 0;  // In the picturebook.
  int64_t picturebookSheetId = 0;
  CropCategoryType category{};
  int64_t cropFamily = 0;
  RarityType rarity{};
  LocalizedText name;
  LocalizedText description;
  int32_t harvestDuration = 0;  // Seconds.
  int32_t waterDuration = 0;    // Seconds until it dries; below 1 it never does.
  int32_t waterNeedTimes = 0;
  NatureSetMI resistanceNatureSet;
  int32_t taskProgressNum = 0;
  QualitySetMI rangeQualitySet;  // Thresholds of size, freshness and taste.
  int32_t basePrice = 0;
  QualitySetMI priceQualitySet;  // Coins per unit.
  QualitySetMI expQualitySet;
  QualitySetMI manaQualitySet;
  bool isPermittedPresent = false;
  int32_t presentCost = 0;
  float collectionEventBasePoint = 0;
  VELMORA_FIELDS(id, number, picturebookSheetId, category, cropFamily, rarity, name, description, harvestDuration,
                 waterDuration, waterNeedTimes, resistanceNatureSet, taskProgressNum, rangeQualitySet, basePrice,
                 priceQualitySet, expQualitySet, manaQualitySet, isPermittedPresent, presentCost,
                 collectionEventBasePoint)
};

// The family also selects the pictures of a growing crop.
struct CropFamilyMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/cropFamily"};

  int64_t id = 0;
  LocalizedText name;
  std::string description;
  VELMORA_FIELDS(id, name, description)
};

// A range from value1 to value2 (0 leaves that end open), an obje id in value1, or a window of weekdays (Monday is 1)
// or of seconds of the day, as the type says.
struct ConditionToEvolutionMI {
  ConditionToEvolutionType type{};
  int64_t value1 = 0;
  int64_t value2 = 0;
  VELMORA_FIELDS(type, value1, value2)
};

// One possible outcome of planting a seed; all its conditions must hold.
struct SeedConditionToEvolutionMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/seedConditionToEvolution"};

  int64_t id = 0;
  int64_t seedId = 0;
  int64_t cropId = 0;
  int32_t evolutionRate = 0;  // Weight among the seed's outcomes.
  std::vector<ConditionToEvolutionMI> conditionToEvolutionList;
  std::vector<int64_t> hideConditionToEvolution;
  VELMORA_FIELDS(id, seedId, cropId, evolutionRate, conditionToEvolutionList, hideConditionToEvolution)
};

struct CropConditionToEvolutionMI {
  int32_t type = 0;
  int64_t value = 0;
  VELMORA_FIELDS(type, value)
};

struct FertilizerMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/fertilizer"};

  int64_t id = 0;
  LocalizedText name;
  LocalizedText description;
  int32_t price = 0;
  bool isPermittedPresent = false;
  int32_t presentCost = 0;
  bool isPermittedDuplicate = false;  // May be applied to the same farm again.
  bool hasGrowthEffect = false;
  bool hasCoefficientRateEffect = false;
  float fixedBigRate = 0;
  float fixedFreshRate = 0;
  float fixedTasteRate = 0;
  int32_t reductionHarvestDurationSeconds = 0;
  int32_t sortOrder = 0;
  VELMORA_FIELDS(id, name, description, price, isPermittedPresent, presentCost, isPermittedDuplicate, hasGrowthEffect,
                 hasCoefficientRateEffect, fixedBigRate, fixedFreshRate, fixedTasteRate,
                 reductionHarvestDurationSeconds, sortOrder)

  bool IsTimeReduction() const { return reductionHarvestDurationSeconds >= 1 || hasGrowthEffect; }
};

// One seed to plant in one farm.
struct PlantSeedSetMI {
  int64_t userSeedId = 0;
  int64_t userFarmId = 0;
  VELMORA_FIELDS(userSeedId, userFarmId)
};

// The fertilizers to apply to one farm, in order.
struct FertilizeFarmSetMI {
  std::vector<int64_t> userFertilizerIdList;
  int64_t userFarmId = 0;
  VELMORA_FIELDS(userFertilizerIdList, userFarmId)
};

}  // namespace velmora
