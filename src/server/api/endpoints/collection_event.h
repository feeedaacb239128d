// The calls for the collection event: points, milestones, rankings and the equipment that multiplies points.
#pragma once

#include "base/observable.h"
#include "records/endpoints/collection_event.h"

namespace velmora::APIConnection {

Observable<CollectionEventGetRankingApiResponse> CollectionEventGetRanking(int64_t collectionEventId,
                                                                           int64_t groupId = 0);
Observable<CollectionEventGetReceivableRewardApiResponse> CollectionEventGetReceivableReward(int64_t collectionEventId);
Observable<CollectionEventReceiveMilestoneRewardApiResponse> CollectionEventReceiveMilestoneReward(
    int64_t collectionEventId, int64_t point, bool isRoyal);
Observable<CollectionEventReceiveRankingRewardApiResponse> CollectionEventReceiveRankingReward(
    int64_t collectionEventId);
Observable<CollectionEventGetPointHistoryApiResponse> CollectionEventGetPointHistory(int64_t collectionEventId);
Observable<CollectionEventGetSpecialEffectApiResponse> CollectionEventGetSpecialEffect(int64_t collectionEventId);

}  // namespace velmora::APIConnection
