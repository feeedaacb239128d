#include "server/api/endpoints/collection_event.h"

#include "server/api/request.h"

namespace velmora::APIConnection {

Observable<CollectionEventGetRankingApiResponse> CollectionEventGetRanking(int64_t collectionEventId, int64_t groupId) {
  CollectionEventGetRankingApiRequest request;
  request.collectionEventId = collectionEventId;
  request.groupId = groupId;
  return Send(request);
}

Observable<CollectionEventGetReceivableRewardApiResponse> CollectionEventGetReceivableReward(
    int64_t collectionEventId) {
  CollectionEventGetReceivableRewardApiRequest request;
  request.collectionEventId = collectionEventId;
  request.isRequireCollectionEventPoint = true;
  return Send(request);
}

Observable<CollectionEventReceiveMilestoneRewardApiResponse> CollectionEventReceiveMilestoneReward(
    int64_t collectionEventId, int64_t point, bool isRoyal) {
  CollectionEventReceiveMilestoneRewardApiRequest request;
  request.collectionEventId = collectionEventId;
  request.point = point;
  request.isRoyal = isRoyal;
  return Send(request);
}

Observable<CollectionEventReceiveRankingRewardApiResponse> CollectionEventReceiveRankingReward(
    int64_t collectionEventId) {
  CollectionEventReceiveRankingRewardApiRequest request;
  request.collectionEventId = collectionEventId;
  return Send(request);
}

Observable<CollectionEventGetPointHistoryApiResponse> CollectionEventGetPointHistory(int64_t collectionEventId) {
  CollectionEventGetPointHistoryApiRequest request;
  request.collectionEventId = collectionEventId;
  return Send(request);
}

Observable<CollectionEventGetSpecialEffectApiResponse> CollectionEventGetSpecialEffect(int64_t collectionEventId) {
  CollectionEventGetSpecialEffectApiRequest request;
  request.collectionEventId = collectionEventId;
  return Send(request);
}

}  // namespace velmora::APIConnection
