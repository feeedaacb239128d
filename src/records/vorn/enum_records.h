// Records of the framework's vocabulary that only name enumerations. No call of this app carries one.
#pragma once

#include "base/describe.h"

namespace velmora::vorn {

struct AvatarFaceBeardDto {
  int32_t genderType = 0;
  VELMORA_FIELDS(genderType)
};

struct AvatarFaceEarDto {
  int32_t genderType = 0;
  VELMORA_FIELDS(genderType)
};

struct AvatarFaceEyebrowDto {
  int32_t genderType = 0;
  VELMORA_FIELDS(genderType)
};

struct AvatarFaceEyeDto {
  int32_t genderType = 0;
  VELMORA_FIELDS(genderType)
};

struct AvatarFaceMakeUpDto {
  int32_t genderType = 0;
  VELMORA_FIELDS(genderType)
};

struct AvatarFaceMouthDto {
  int32_t genderType = 0;
  VELMORA_FIELDS(genderType)
};

struct AvatarFaceNoseDto {
  int32_t genderType = 0;
  VELMORA_FIELDS(genderType)
};

struct AvatarHairAccessoryDto {
  int32_t hairDisplayType = 0;
  VELMORA_FIELDS(hairDisplayType)
};

struct AvatarHairDto {
  int32_t genderType = 0;
  VELMORA_FIELDS(genderType)
};

struct EquipmentItemDto {
  int32_t equipmentType = 0;
  VELMORA_FIELDS(equipmentType)
};

struct EquipmentSkillDto {
  int32_t skillGroup = 0;
  int32_t skillType = 0;
  VELMORA_FIELDS(skillGroup, skillType)
};

struct GachaItemDto {
  int32_t itemType = 0;
  VELMORA_FIELDS(itemType)
};

struct InformationDto {
  int32_t informationType = 0;
  VELMORA_FIELDS(informationType)
};

struct InitialAvatarSEDto {
  int32_t avatarType = 0;
  VELMORA_FIELDS(avatarType)
};

struct JobSkillDto {
  int32_t skillGroup = 0;
  int32_t skillType = 0;
  VELMORA_FIELDS(skillGroup, skillType)
};

struct QuestDto {
  int32_t questParentType = 0;
  int32_t questPlayType = 0;
  VELMORA_FIELDS(questParentType, questPlayType)
};

struct ScenarioBalloonDto {
  int32_t balloonPositionType = 0;
  int32_t balloonType = 0;
  VELMORA_FIELDS(balloonPositionType, balloonType)
};

struct ScenarioDto {
  int32_t scenarioStartType = 0;
  int32_t scenarioType = 0;
  VELMORA_FIELDS(scenarioStartType, scenarioType)
};

struct ScenarioSequenceBgmDto {
  int32_t fadeType = 0;
  VELMORA_FIELDS(fadeType)
};

struct ScenarioSequenceCharacterDto {
  int32_t displayPositionType = 0;
  VELMORA_FIELDS(displayPositionType)
};

struct ScenarioSequenceStageDto {
  int32_t fadeType = 0;
  VELMORA_FIELDS(fadeType)
};

struct SkillIngredientItemDto {
  int32_t equipmentType = 0;
  VELMORA_FIELDS(equipmentType)
};

struct SkillIngredientMapDto {
  int32_t equipmentType = 0;
  VELMORA_FIELDS(equipmentType)
};

struct UserAvatarPartDto {
  int32_t avatarType = 0;
  VELMORA_FIELDS(avatarType)
};

struct UserProfileDto {
  int32_t genderType = 0;
  VELMORA_FIELDS(genderType)
};

struct UserQuestDto {
  int32_t questParentType = 0;
  VELMORA_FIELDS(questParentType)
};

struct UserSettingsDto {
  int32_t avatarMovement = 0;
  int32_t equipmentFilterType = 0;
  VELMORA_FIELDS(avatarMovement, equipmentFilterType)
};

struct VoiceTypeDto {
  int32_t genderType = 0;
  VELMORA_FIELDS(genderType)
};

}  // namespace velmora::vorn
