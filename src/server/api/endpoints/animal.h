// The calls for the animals that visit a garden, their feed and the rewards they leave.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/endpoints/animal.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<AnimalUpdateApiResponse> AnimalUpdate(int64_t areaId = 0);
Observable<AnimalCaptureApiResponse> AnimalCapture(int64_t userDecorationId);
Observable<AnimalCaptureAllApiResponse> AnimalCaptureAll(int64_t areaId = 0);
Observable<AnimalGetHistoryApiResponse> AnimalGetHistory(int32_t index, int32_t count, bool isNotReceived);
Observable<AnimalFeedApiResponse> AnimalFeed(int64_t userFeedId, int64_t feedId);
Observable<AnimalReceiveAppearanceRewardApiResponse> AnimalReceiveAppearanceReward(
    const std::vector<int64_t>& userAnimalAppearanceHistoryIdList, ApiErrorAction onErrorAction = {});
Observable<AnimalGetPredictionApiResponse> AnimalGetPrediction(int64_t areaId = 0);

}  // namespace velmora::APIConnection
