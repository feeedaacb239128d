#include "server/api/endpoints/animal.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kAnimalReceiveAppearanceRewardErrors[] = {
    {"Already received", "[ANIMAL_RECEIVE_API_ERROR_REASON]"},
};

}  // namespace

Observable<AnimalUpdateApiResponse> AnimalUpdate(int64_t areaId) {
  AnimalUpdateApiRequest request;
  request.areaId = areaId;
  return Send(request, {.displayLoadingView = false,
                        .errorHandler = Silently({"No userId specified", "userGardenId is unavailable"})});
}

Observable<AnimalCaptureApiResponse> AnimalCapture(int64_t userDecorationId) {
  AnimalCaptureApiRequest request;
  request.userDecolationId = userDecorationId;
  return Send(request);
}

Observable<AnimalCaptureAllApiResponse> AnimalCaptureAll(int64_t areaId) {
  AnimalCaptureAllApiRequest request;
  request.areaId = areaId;
  return Send(request);
}

Observable<AnimalGetHistoryApiResponse> AnimalGetHistory(int32_t index, int32_t count, bool isNotReceived) {
  AnimalGetHistoryApiRequest request;
  request.index = index;
  request.count = count;
  request.isNotReceived = isNotReceived;
  return Send(request);
}

Observable<AnimalFeedApiResponse> AnimalFeed(int64_t userFeedId, int64_t feedId) {
  AnimalFeedApiRequest request;
  request.userFeedId = userFeedId;
  request.feedId = feedId;
  return Send(request);
}

Observable<AnimalReceiveAppearanceRewardApiResponse> AnimalReceiveAppearanceReward(
    const std::vector<int64_t>& userAnimalAppearanceHistoryIdList, ApiErrorAction onErrorAction) {
  AnimalReceiveAppearanceRewardApiRequest request;
  request.userAnimalAppearanceHistoryIdList = userAnimalAppearanceHistoryIdList;
  return Send(request, {.errorHandler = ErrorMap(kAnimalReceiveAppearanceRewardErrors, std::move(onErrorAction))});
}

Observable<AnimalGetPredictionApiResponse> AnimalGetPrediction(int64_t areaId) {
  AnimalGetPredictionApiRequest request;
  request.areaId = areaId;
  return Send(request);
}

}  // namespace velmora::APIConnection
