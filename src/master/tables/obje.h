// The master tables of objes, their skills, and the steps of their level, grade, build and rank.
#pragma once

#include <vector>

#include "base/describe.h"
#include "master/enums/garden.h"
#include "master/enums/item.h"
#include "master/item.h"
#include "master/localized.h"
#include "master/master_entry.h"
#include "master/tables/nature.h"

namespace velmora {

struct ObjeSkillMI {
  int64_t skillId = 0;
  int32_t rankToOpen = 0;
  VELMORA_FIELDS(skillId, rankToOpen)
};

struct ObjeMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/obje"};

  int64_t id = 0;
  ObjeGenreType genre{};
  ObjeCategoryType category{};
  LocalizedText name;
  LocalizedText description;
  int32_t initialGrade = 0;
  NatureSetMI initialNatureSet;
  NatureCoefficientSetMI growthCoefficientNatureset;
  std::vector<ObjeSkillMI> skillList;
  std::vector<int32_t> farmOpenSlotNumberList;
  std::vector<int32_t> mineOpenSlotNumberList;
  bool isPermittedPresent = false;
  bool isSecret = false;  // A secret variant of `baseObjeId`.
  int64_t baseObjeId = 0;
  int32_t presentCost = 0;
  int32_t levelUpType = 0;
  int32_t buildType = 0;
  std::vector<GradeItemMI> gradeUpRewardItemList;
  std::vector<BuildItemMI> buildUpRewardItemList;
  VELMORA_FIELDS(id, genre, category, name, description, initialGrade, initialNatureSet, growthCoefficientNatureset,
                 skillList, farmOpenSlotNumberList, mineOpenSlotNumberList, isPermittedPresent, isSecret, baseObjeId,
                 presentCost, levelUpType, buildType, gradeUpRewardItemList, buildUpRewardItemList)
};

// One level step of the curve `type`.
struct ObjeLevelUpTableMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/objeLevelUpTable"};

  int64_t id = 0;
  int32_t type = 0;
  int32_t nextLevel = 0;
  int32_t num = 0;    // Experience of this step alone.
  int32_t total = 0;  // Experience at which `nextLevel` is reached.
  VELMORA_FIELDS(id, type, nextLevel, num, total)
};

// The cost of the next grade. The id is the grade before the step.
struct ObjeGradeUpTableMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/objeGradeUpTable"};

  int64_t id = 0;
  int32_t nextGrade = 0;
  int32_t num = 0;   // Rainbows.
  int32_t cost = 0;  // Coins.
  VELMORA_FIELDS(id, nextGrade, num, cost)
};

// One build step of the curve `buildType`.
struct ObjeBuildUpTableMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/objeBuildUpTable"};

  int64_t id = 0;
  int32_t buildType = 0;
  int32_t nextBuild = 0;
  ItemType itemType{};
  int64_t itemId = 0;  // For an obje, 0 means copies of the one being built up.
  int32_t num = 0;
  VELMORA_FIELDS(id, buildType, nextBuild, itemType, itemId, num)
};

struct ObjeRankUpItemMaterialMI {
  int64_t materialId = 0;
  int32_t num = 0;
  VELMORA_FIELDS(materialId, num)
};

// One rank step of one kind of obje.
struct ObjeRankUpItemMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/objeRankUpItem"};

  int64_t id = 0;
  int64_t objeId = 0;
  int32_t nextRank = 0;
  std::vector<ObjeRankUpItemMaterialMI> materialList;
  int32_t cost = 0;  // Coins.
  VELMORA_FIELDS(id, objeId, nextRank, materialList, cost)
};

// An obje without an owner, as in an enemy's formation.
struct ObjeSetMI {
  int64_t objeId = 0;
  int32_t level = 0;
  int32_t rank = 0;
  int32_t grade = 0;
  int32_t build = 0;
  VELMORA_FIELDS(objeId, level, rank, grade, build)
};

// One effect of a skill.
struct SkillSubsetMI {
  AffectContentType affectContent{};
  TargetValueConditionType target{};
  AffectAreaType affectArea{};
  int64_t value = 0;  // The operand of `target`.
  SkillParameterType parameterType{};
  SubsetSkillCalculateType calculationType{};
  float initialValue = 0;
  float addValue = 0;  // For each level above 1.
  VELMORA_FIELDS(affectContent, target, affectArea, value, parameterType, calculationType, initialValue, addValue)
};

struct SkillMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/skill"};

  int64_t id = 0;
  LocalizedText name;
  LocalizedText description;
  std::vector<SkillSubsetMI> subsetList;
  VELMORA_FIELDS(id, name, description, subsetList)
};

// One level step, shared by all skills.
struct SkillLevelUpTableMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/skillLevelUpTable"};

  int64_t id = 0;
  int32_t nextLevel = 0;
  int32_t num = 0;  // Mana.
  int32_t total = 0;
  int32_t cost = 0;  // Coins.
  VELMORA_FIELDS(id, nextLevel, num, total, cost)
};

}  // namespace velmora
