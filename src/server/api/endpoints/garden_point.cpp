#include "server/api/endpoints/garden_point.h"

#include "server/api/request.h"

namespace velmora::APIConnection {

Observable<GardenPointGetRankingApiResponse> GardenPointGetRanking(int64_t groupId, DateTime registerDate,
                                                                   int32_t rankFrom, int32_t rankTo) {
  GardenPointGetRankingApiRequest request;
  request.groupId = groupId;
  request.registerDate = registerDate;
  request.rankFrom = rankFrom;
  request.rankTo = rankTo;
  return Send(request);
}

Observable<GardenPointGetHgpRankingApiResponse> GardenPointGetHgpRanking(int64_t groupId, DateTime registerDate,
                                                                         int32_t rankFrom, int32_t rankTo) {
  GardenPointGetHgpRankingApiRequest request;
  request.groupId = groupId;
  request.registerDate = registerDate;
  request.rankFrom = rankFrom;
  request.rankTo = rankTo;
  return Send(request);
}

Observable<GardenPointGetGPWithIslandRankingApiResponse> GardenPointGetGPWithIslandRanking(
    int64_t groupId, DateTime registerDate, int32_t rankFrom, int32_t rankTo, bool isRealTimeRanking) {
  GardenPointGetGPWithIslandRankingApiRequest request;
  request.groupId = groupId;
  request.registerDate = registerDate;
  request.rankFrom = rankFrom;
  request.rankTo = rankTo;
  request.isRealTimeRanking = isRealTimeRanking;
  return Send(request);
}

Observable<GardenPointGetHgpWithIslandRankingApiResponse> GardenPointGetHgpWithIslandRanking(
    int64_t groupId, DateTime registerDate, int32_t rankFrom, int32_t rankTo, bool isRealTimeRanking) {
  GardenPointGetHgpWithIslandRankingApiRequest request;
  request.groupId = groupId;
  request.registerDate = registerDate;
  request.rankFrom = rankFrom;
  request.rankTo = rankTo;
  request.isRealTimeRanking = isRealTimeRanking;
  return Send(request);
}

Observable<GardenPointGetSelfRankingApiResponse> GardenPointGetSelfRanking(int64_t groupId, DateTime registerDate) {
  GardenPointGetSelfRankingApiRequest request;
  request.groupId = groupId;
  request.registerDate = registerDate;
  return Send(request);
}

Observable<GardenPointGetSelfHgpRankingApiResponse> GardenPointGetSelfHgpRanking(int64_t groupId,
                                                                                 DateTime registerDate) {
  GardenPointGetSelfHgpRankingApiRequest request;
  request.groupId = groupId;
  request.registerDate = registerDate;
  return Send(request);
}

Observable<GardenPointGetSelfGPWithIslandRankingApiResponse> GardenPointGetSelfGPWithIslandRanking(
    int64_t groupId, DateTime registerDate, bool isIncludingRealTimeRanking) {
  GardenPointGetSelfGPWithIslandRankingApiRequest request;
  request.groupId = groupId;
  request.registerDate = registerDate;
  request.isIncludingRealTimeRanking = isIncludingRealTimeRanking;
  return Send(request);
}

Observable<GardenPointGetSelfHgpWithIslandRankingApiResponse> GardenPointGetSelfHgpWithIslandRanking(
    int64_t groupId, DateTime registerDate, bool isIncludingRealTimeRanking) {
  GardenPointGetSelfHgpWithIslandRankingApiRequest request;
  request.groupId = groupId;
  request.registerDate = registerDate;
  request.isIncludingRealTimeRanking = isIncludingRealTimeRanking;
  return Send(request);
}

Observable<GardenPointReceiveRankingRewardApiResponse> GardenPointReceiveRankingReward(int64_t targetUserGardenId,
                                                                                       RankingType rankingType) {
  GardenPointReceiveRankingRewardApiRequest request;
  request.targetUserGardenId = targetUserGardenId;
  request.rankingType = rankingType;
  return Send(request);
}

}  // namespace velmora::APIConnection
