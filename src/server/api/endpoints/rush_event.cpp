/*
 * Builds one request record per call, copies the arguments in and hands it to Send, whose
 * observable goes straight back to the caller. No state is kept between calls, so the event id,
 * and the group id for a ranking or its reward, must be passed each time.
 */
#include "server/api/endpoints/rush_event.h"

#include "server/api/request.h"

namespace velmora::APIConnection {

Observable<RushEventEntryApiResponse> RushEventEntry(int64_t rushEventId) {
  RushEventEntryApiRequest request;
  request.rushEventId = rushEventId;
  return Send(request);
}

Observable<RushEventGetStatusApiResponse> RushEventGetStatus(int64_t rushEventId) {
  RushEventGetStatusApiRequest request;
  request.rushEventId = rushEventId;
  return Send(request);
}

Observable<RushEventGetRankingApiResponse> RushEventGetRanking(int64_t rushEventId, int64_t groupId) {
  RushEventGetRankingApiRequest request;
  request.rushEventId = rushEventId;
  request.groupId = groupId;
  return Send(request);
}

// Takes no group id, unlike the current ranking: the history is asked for by event alone.
Observable<RushEventGetRankingHistoryApiResponse> RushEventGetRankingHistory(int64_t rushEventId) {
  RushEventGetRankingHistoryApiRequest request;
  request.rushEventId = rushEventId;
  return Send(request);
}

Observable<RushEventReceiveRankingRewardApiResponse> RushEventReceiveRankingReward(int64_t rushEventId,
                                                                                   int64_t groupId) {
  RushEventReceiveRankingRewardApiRequest request;
  request.rushEventId = rushEventId;
  request.groupId = groupId;
  return Send(request);
}

}  // namespace velmora::APIConnection
