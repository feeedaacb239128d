// Rewards for paid orbs (the charge bonus) and for the quests of achievement packs.
#pragma once

#include <vector>

#include "master/item.h"
#include "records/api_base.h"
#include "records/user/event.h"

namespace velmora {

struct ChargeBonusGetApiResponse : VelmoraApiResponse {
  int32_t paidOrb = 0;  // Bought within the period.
  std::vector<int64_t> receivedChargeBonusRewardIdList;
  std::vector<int64_t> receivableChargeBonusRewardIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, paidOrb, receivedChargeBonusRewardIdList, receivableChargeBonusRewardIdList)
};

struct ChargeBonusGetApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "chargeBonus/get";
  using Response = ChargeBonusGetApiResponse;

  int64_t chargeBonusId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, chargeBonusId)
};

struct ChargeBonusReceiveApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct ChargeBonusReceiveApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "chargeBonus/receive";
  using Response = ChargeBonusReceiveApiResponse;

  std::vector<int64_t> chargeBonusRewardIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, chargeBonusRewardIdList)
};

struct AchievementPackFetchApiResponse : VelmoraApiResponse {
  std::vector<UserAchievementPackQuestInfo> userAchievementPackQuestList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userAchievementPackQuestList)
};

struct AchievementPackFetchApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "achievementPack/fetch";
  using Response = AchievementPackFetchApiResponse;
};

struct AchievementPackQuestReceiveApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct AchievementPackQuestReceiveApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "achievementPack/questReceive";
  using Response = AchievementPackQuestReceiveApiResponse;

  std::vector<int64_t> userAchievementPackQuestIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, userAchievementPackQuestIdList)
};

}  // namespace velmora
