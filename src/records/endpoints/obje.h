// Strengthening, placing and locking objes.
#pragma once

#include <optional>
#include <vector>

#include "master/item.h"
#include "records/api_base.h"

namespace velmora {

// Every step answers with the obje, also when it adds nothing else; an answer without it is refused.
struct ObjeUpApiResponse : VelmoraApiResponse {
  UserObjeInfo userObje;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userObje)
  VELMORA_REQUIRED(userObje)
};

// A step of strengthening also names the value before it, so that the server can refuse to take it twice.
struct ObjeUpApiRequest : VelmoraApiRequest {
  int64_t userObjeId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userObjeId)
};

struct ObjeLevelUpApiResponse : ObjeUpApiResponse {
  int32_t exp = 0;    // Gained.
  int32_t level = 0;  // Gained.
  VELMORA_FIELDS_AFTER(ObjeUpApiResponse, exp, level)
};

struct ObjeLevelUpApiRequest : ObjeUpApiRequest {
  static constexpr std::string_view kEndpoint = "obje/levelUp";
  using Response = ObjeLevelUpApiResponse;

  std::vector<ItemMI> dropItemList;
  int32_t beforeExp = 0;
  VELMORA_FIELDS_AFTER(ObjeUpApiRequest, dropItemList, beforeExp)
};

struct ObjeRankUpApiResponse : ObjeUpApiResponse {};

struct ObjeRankUpApiRequest : ObjeUpApiRequest {
  static constexpr std::string_view kEndpoint = "obje/rankUp";
  using Response = ObjeRankUpApiResponse;

  int32_t beforeRank = 0;
  VELMORA_FIELDS_AFTER(ObjeUpApiRequest, beforeRank)
};

struct ObjeSkillUpApiResponse : ObjeUpApiResponse {
  UserObjeSkillInfo userObjeSkill;
  int32_t mana = 0;  // Spent.
  int32_t coin = 0;  // Spent.
  VELMORA_FIELDS_AFTER(ObjeUpApiResponse, userObjeSkill, mana, coin)
};

struct ObjeSkillUpApiRequest : ObjeUpApiRequest {
  static constexpr std::string_view kEndpoint = "obje/skillUp";
  using Response = ObjeSkillUpApiResponse;

  int64_t skillId = 0;
  int32_t beforeSkillLevel = 0;
  VELMORA_FIELDS_AFTER(ObjeUpApiRequest, skillId, beforeSkillLevel)
};

struct ObjeGradeUpApiResponse : ObjeUpApiResponse {};

struct ObjeGradeUpApiRequest : ObjeUpApiRequest {
  static constexpr std::string_view kEndpoint = "obje/gradeUp";
  using Response = ObjeGradeUpApiResponse;

  int32_t beforeGrade = 0;
  VELMORA_FIELDS_AFTER(ObjeUpApiRequest, beforeGrade)
};

struct ObjeBuildUpApiResponse : ObjeUpApiResponse {};

struct ObjeBuildUpApiRequest : ObjeUpApiRequest {
  static constexpr std::string_view kEndpoint = "obje/buildUp";
  using Response = ObjeBuildUpApiResponse;

  int32_t beforeBuild = 0;
  VELMORA_FIELDS_AFTER(ObjeUpApiRequest, beforeBuild)
};

struct ObjeReceiveGradeUpRewardApiResponse : ObjeUpApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(ObjeUpApiResponse, rewardItemList)
};

struct ObjeReceiveGradeUpRewardApiRequest : ObjeUpApiRequest {
  static constexpr std::string_view kEndpoint = "obje/receiveGradeUpReward";
  using Response = ObjeReceiveGradeUpRewardApiResponse;

  int32_t grade = 0;
  VELMORA_FIELDS_AFTER(ObjeUpApiRequest, grade)
};

struct ObjeReceiveBuildUpRewardApiResponse : ObjeUpApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(ObjeUpApiResponse, rewardItemList)
};

struct ObjeReceiveBuildUpRewardApiRequest : ObjeUpApiRequest {
  static constexpr std::string_view kEndpoint = "obje/receiveBuildUpReward";
  using Response = ObjeReceiveBuildUpRewardApiResponse;

  int32_t build = 0;
  VELMORA_FIELDS_AFTER(ObjeUpApiRequest, build)
};

struct ObjePlaceApiResponse : VelmoraApiResponse {
  UserAreaInfo userArea;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userArea)
};

struct ObjePlaceApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "obje/place";
  using Response = ObjePlaceApiResponse;

  int64_t userAreaId = 0;
  int64_t userObjeId = 0;  // 0 takes the area's obje out.
  int32_t slotNumber = 0;  // Within an island area.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userAreaId, userObjeId, slotNumber)
};

struct ObjeUpdateLockStatusApiResponse : VelmoraApiResponse {};

struct ObjeUpdateLockStatusApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "obje/updateLockStatus";
  using Response = ObjeUpdateLockStatusApiResponse;

  std::vector<int64_t> userObjeIdList;
  bool isLocked = false;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userObjeIdList, isLocked)
};

struct ObjeGetPlacedObjeApiResponse : VelmoraApiResponse {
  std::optional<UserObjeInfo> userObje;
  std::vector<UserObjeSkillInfo> userObjeSkillList;
  std::vector<UserObjeInfo> islandUserObjeList;
  std::vector<UserObjeSkillInfo> islandUserObjeSkillList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userObje, userObjeSkillList, islandUserObjeList, islandUserObjeSkillList)
};

struct ObjeGetPlacedObjeApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "obje/getPlacedObje";
  using Response = ObjeGetPlacedObjeApiResponse;

  int64_t userAreaId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userAreaId)
};

struct ObjeGetContainsPairsApiResponse : VelmoraApiResponse {
  std::vector<UserObjeInfo> userObjeList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userObjeList)
};

struct ObjeGetContainsPairsApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "obje/getContainsPairs";
  using Response = ObjeGetContainsPairsApiResponse;
};

}  // namespace velmora
