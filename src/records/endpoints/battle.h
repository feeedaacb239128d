// The harvest battles, their ranking and their rewards.
#pragma once

#include <optional>
#include <vector>

#include "master/item.h"
#include "records/api_base.h"
#include "records/qen_env.h"
#include "records/user/battle.h"

namespace velmora {

struct BattleRankingInfo {
  int64_t userId = 0;
  int64_t battleStageId = 0;
  int32_t rank = 0;
  VELMORA_FIELDS(userId, battleStageId, rank)
};

struct BattleChallengeApiResponse : VelmoraApiResponse {
  UserBattleInfo userBattle;
  std::vector<UserBattleCropResultInfo> userBattleCropResultList;
  UserBattleInfo enemyUserBattle;
  std::vector<UserBattleCropResultInfo> enemyUserBattleCropResultList;
  std::vector<int64_t> effectedObjeIdList;  // Whose skill fired.
  std::vector<int64_t> enemyEffectedObjeIdList;
  int64_t battleStageId = 0;
  bool isWin = false;
  int32_t dailyChallengeNum = 0;
  int32_t orb = 0;  // Spent.
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userBattle, userBattleCropResultList, enemyUserBattle,
                       enemyUserBattleCropResultList, effectedObjeIdList, enemyEffectedObjeIdList, battleStageId, isWin,
                       dailyChallengeNum, orb)
};

struct BattleChallengeApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "battle/challenge";
  using Response = BattleChallengeApiResponse;

  int64_t battleStageId = 0;
  std::vector<int64_t> objeIdList;
  std::vector<int64_t> secretObjeIdList;  // The remade objes of the formation.
  int64_t enemyUserId = 0;                // 0 for the stage's own enemy.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, battleStageId, objeIdList, secretObjeIdList, enemyUserId)
};

struct BattleReceiveRewardApiResponse : VelmoraApiResponse {
  int32_t dailyChallengeNum = 0;
  std::vector<ItemMI> rewardItemList;
  std::vector<ItemMI> fastReachRewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, dailyChallengeNum, rewardItemList, fastReachRewardItemList)
};

struct BattleReceiveRewardApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "battle/receiveReward";
  using Response = BattleReceiveRewardApiResponse;

  int64_t battleStageId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, battleStageId)
};

struct BattleSkipApiResponse : BattleReceiveRewardApiResponse {};

struct BattleSkipApiRequest : BattleReceiveRewardApiRequest {
  static constexpr std::string_view kEndpoint = "battle/skip";
  using Response = BattleSkipApiResponse;

  int32_t num = 0;
  VELMORA_FIELDS_AFTER(BattleReceiveRewardApiRequest, num)
};

struct BattleGetUserBattleListApiResponse : VelmoraApiResponse {
  std::vector<UserBattleInfo> userBattleList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userBattleList)
};

struct BattleGetUserBattleListApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "battle/getUserBattleList";
  using Response = BattleGetUserBattleListApiResponse;
};

struct BattleGetRankingApiResponse : VelmoraApiResponse {
  std::vector<BattleRankingInfo> battleRankingList;
  std::optional<BattleRankingInfo> dailyTopBattleRanking;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, battleRankingList, dailyTopBattleRanking)
};

struct BattleGetRankingApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "battle/getRanking";
  using Response = BattleGetRankingApiResponse;

  int64_t groupId = 0;
  int32_t playType = 0;
  int32_t rankFrom = 1;
  int32_t rankTo = 50;
  DateTime registerDate = QenEnv::Epoch();  // The day of the ranking.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, groupId, playType, rankFrom, rankTo, registerDate)
};

struct BattleGetSelfRankingApiResponse : VelmoraApiResponse {
  std::optional<BattleRankingInfo> battleRanking;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, battleRanking)
};

struct BattleGetSelfRankingApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "battle/getSelfRanking";
  using Response = BattleGetSelfRankingApiResponse;

  DateTime registerDate = QenEnv::Epoch();  // The day of the ranking.
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, registerDate)
};

struct BattleReceiveRankingRewardApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct BattleReceiveRankingRewardApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "battle/receiveRankingReward";
  using Response = BattleReceiveRankingRewardApiResponse;

  int64_t targetUserGardenId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, targetUserGardenId)
};

struct BattleGetFastReachRewardInformationApiResponse : VelmoraApiResponse {
  std::vector<UserBattleFastReachRewardInfo> userBattleFastReachRewardInfoList;
  std::vector<int64_t> receivedCrumpBattleFastReachRewardIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userBattleFastReachRewardInfoList, receivedCrumpBattleFastReachRewardIdList)
};

struct BattleGetFastReachRewardInformationApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "battle/getFastReachRewardInformation";
  using Response = BattleGetFastReachRewardInformationApiResponse;

  int64_t groupId = 0;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, groupId)
};

struct BattleReceiveFastReachRewardCrumbApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

// Collects the share that everyone gets of another player's first-reach reward.
struct BattleReceiveFastReachRewardCrumbApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "battle/receiveFastReachRewardCrumb";
  using Response = BattleReceiveFastReachRewardCrumbApiResponse;

  std::vector<int64_t> battleFastReachRewardIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, battleFastReachRewardIdList)
};

}  // namespace velmora
