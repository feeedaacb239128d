// A user's battles and what they yielded.
#pragma once

#include <vector>

#include "base/date_time.h"
#include "base/describe.h"
#include "master/enums/item.h"

namespace velmora {

// The user's record on one stage.
struct UserBattleInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t shareUserId = 0;
  int64_t battleStageId = 0;
  std::vector<int64_t> selectedObjeIdList;
  DateTime completeTime;  // The first clear.
  int32_t totalChallengeNum = 0;
  int32_t totalClearNum = 0;
  int32_t dailyChallengeNum = 0;
  bool isWin = false;  // Of the last challenge.
  bool isRewardItemReceived = false;
  bool isFirstRewardItemReceived = false;
  int64_t enemyUserId = 0;
  VELMORA_FIELDS(id, userId, shareUserId, battleStageId, selectedObjeIdList, completeTime, totalChallengeNum,
                 totalClearNum, dailyChallengeNum, isWin, isRewardItemReceived, isFirstRewardItemReceived, enemyUserId)
};

struct UserBattleCropResultInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t userBattleId = 0;
  int64_t cropId = 0;
  QualityType quality{};
  RarityType rarity{};
  int32_t num = 0;
  int32_t point = 0;
  VELMORA_FIELDS(id, userId, userBattleId, cropId, quality, rarity, num, point)
};

// A reward for being among the first of a group to reach a stage.
struct UserBattleFastReachRewardInfo {
  int64_t id = 0;
  int64_t userId = 0;
  int64_t groupId = 0;
  int64_t battleFastReachRewardId = 0;
  int32_t rank = 0;
  DateTime createAt;
  DateTime modifyAt;
  VELMORA_FIELDS(id, userId, groupId, battleFastReachRewardId, rank, createAt, modifyAt)
};

}  // namespace velmora
