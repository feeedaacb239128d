// The calls for the rush event: a timed competition within small groups.
#pragma once

#include "base/observable.h"
#include "records/endpoints/rush_event.h"

namespace velmora::APIConnection {

Observable<RushEventEntryApiResponse> RushEventEntry(int64_t rushEventId);
Observable<RushEventGetStatusApiResponse> RushEventGetStatus(int64_t rushEventId);
// The group has to be named by the caller, since the event id alone does not select a ranking
// here.
Observable<RushEventGetRankingApiResponse> RushEventGetRanking(int64_t rushEventId, int64_t groupId);
Observable<RushEventGetRankingHistoryApiResponse> RushEventGetRankingHistory(int64_t rushEventId);
// Takes the same two ids as RushEventGetRanking, event first; both are int64_t, so swapped
// arguments still compile.
Observable<RushEventReceiveRankingRewardApiResponse> RushEventReceiveRankingReward(int64_t rushEventId,
                                                                                   int64_t groupId);

}  // namespace velmora::APIConnection
