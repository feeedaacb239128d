// The calls for the rankings of own gardens (GP) and shared ones (HGP), with and without their islands.
#pragma once

#include "base/observable.h"
#include "records/endpoints/garden_point.h"

namespace velmora::APIConnection {

Observable<GardenPointGetRankingApiResponse> GardenPointGetRanking(int64_t groupId, DateTime registerDate,
                                                                   int32_t rankFrom, int32_t rankTo);
Observable<GardenPointGetHgpRankingApiResponse> GardenPointGetHgpRanking(int64_t groupId, DateTime registerDate,
                                                                         int32_t rankFrom, int32_t rankTo);
Observable<GardenPointGetGPWithIslandRankingApiResponse> GardenPointGetGPWithIslandRanking(
    int64_t groupId, DateTime registerDate, int32_t rankFrom, int32_t rankTo, bool isRealTimeRanking);
Observable<GardenPointGetHgpWithIslandRankingApiResponse> GardenPointGetHgpWithIslandRanking(
    int64_t groupId, DateTime registerDate, int32_t rankFrom, int32_t rankTo, bool isRealTimeRanking);
Observable<GardenPointGetSelfRankingApiResponse> GardenPointGetSelfRanking(int64_t groupId, DateTime registerDate);
Observable<GardenPointGetSelfHgpRankingApiResponse> GardenPointGetSelfHgpRanking(int64_t groupId,
                                                                                 DateTime registerDate);
Observable<GardenPointGetSelfGPWithIslandRankingApiResponse> GardenPointGetSelfGPWithIslandRanking(
    int64_t groupId, DateTime registerDate, bool isIncludingRealTimeRanking);
Observable<GardenPointGetSelfHgpWithIslandRankingApiResponse> GardenPointGetSelfHgpWithIslandRanking(
    int64_t groupId, DateTime registerDate, bool isIncludingRealTimeRanking);
Observable<GardenPointReceiveRankingRewardApiResponse> GardenPointReceiveRankingReward(int64_t targetUserGardenId,
                                                                                       RankingType rankingType);

}  // namespace velmora::APIConnection
