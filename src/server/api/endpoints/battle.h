// The calls for the harvest battles, their ranking and their rewards.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/endpoints/battle.h"

namespace velmora::APIConnection {

// Also keeps the list in the user cache.
Observable<BattleGetUserBattleListApiResponse> BattleGetUserBattleList();

Observable<BattleChallengeApiResponse> BattleChallenge(int64_t battleStageId, const std::vector<int64_t>& objeIdList,
                                                       const std::vector<int64_t>& secretObjeIdList,
                                                       int64_t enemyUserId = 0);
Observable<BattleSkipApiResponse> BattleSkip(int64_t battleStageId, int32_t num);
Observable<BattleReceiveRewardApiResponse> BattleReceiveReward(int64_t battleStageId);
Observable<BattleGetRankingApiResponse> BattleGetRanking(int64_t groupId, int32_t playType, DateTime registerDate);
Observable<BattleGetSelfRankingApiResponse> BattleGetSelfRanking(DateTime registerDate);

// For the user's own garden, whichever is shown.
Observable<BattleReceiveRankingRewardApiResponse> BattleReceiveRankingReward();

Observable<BattleGetFastReachRewardInformationApiResponse> BattleGetFastReachRewardInformation(int64_t groupId);
Observable<BattleReceiveFastReachRewardCrumbApiResponse> BattleReceiveFastReachRewardCrumb(
    const std::vector<int64_t>& battleFastReachRewardIdList);

}  // namespace velmora::APIConnection
