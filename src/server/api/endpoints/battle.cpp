#include "server/api/endpoints/battle.h"

#include "server/api/request.h"
#include "server/context/application_context.h"
#include "server/context/user_cache.h"

namespace velmora::APIConnection {

Observable<BattleGetUserBattleListApiResponse> BattleGetUserBattleList() {
  return Send(BattleGetUserBattleListApiRequest{}).Do([](const BattleGetUserBattleListApiResponse& response) {
    ApplicationContext::UserCache().userBattle.SetCacheList(response.userBattleList);
  });
}

Observable<BattleChallengeApiResponse> BattleChallenge(int64_t battleStageId, const std::vector<int64_t>& objeIdList,
                                                       const std::vector<int64_t>& secretObjeIdList,
                                                       int64_t enemyUserId) {
  BattleChallengeApiRequest request;
  request.battleStageId = battleStageId;
  request.objeIdList = objeIdList;
  request.secretObjeIdList = secretObjeIdList;
  request.enemyUserId = enemyUserId;
  return Send(request);
}

Observable<BattleSkipApiResponse> BattleSkip(int64_t battleStageId, int32_t num) {
  BattleSkipApiRequest request;
  request.battleStageId = battleStageId;
  request.num = num;
  return Send(request);
}

Observable<BattleReceiveRewardApiResponse> BattleReceiveReward(int64_t battleStageId) {
  BattleReceiveRewardApiRequest request;
  request.battleStageId = battleStageId;
  return Send(request);
}

Observable<BattleGetRankingApiResponse> BattleGetRanking(int64_t groupId, int32_t playType, DateTime registerDate) {
  BattleGetRankingApiRequest request;
  request.groupId = groupId;
  request.playType = playType;
  request.registerDate = registerDate;
  return Send(request);
}

Observable<BattleGetSelfRankingApiResponse> BattleGetSelfRanking(DateTime registerDate) {
  BattleGetSelfRankingApiRequest request;
  request.registerDate = registerDate;
  return Send(request);
}

Observable<BattleReceiveRankingRewardApiResponse> BattleReceiveRankingReward() {
  BattleReceiveRankingRewardApiRequest request;
  request.targetUserGardenId = ApplicationContext::userGardenId();
  return Send(request);
}

Observable<BattleGetFastReachRewardInformationApiResponse> BattleGetFastReachRewardInformation(int64_t groupId) {
  BattleGetFastReachRewardInformationApiRequest request;
  request.groupId = groupId;
  return Send(request);
}

Observable<BattleReceiveFastReachRewardCrumbApiResponse> BattleReceiveFastReachRewardCrumb(
    const std::vector<int64_t>& battleFastReachRewardIdList) {
  BattleReceiveFastReachRewardCrumbApiRequest request;
  request.battleFastReachRewardIdList = battleFastReachRewardIdList;
  return Send(request);
}

}  // namespace velmora::APIConnection
