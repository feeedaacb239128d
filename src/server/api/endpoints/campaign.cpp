#include "server/api/endpoints/campaign.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kAchievementPackQuestReceiveErrors[] = {
    {"Already received", "[QUEST_RECEIVE_API_ERROR_REASON]"},
};

}  // namespace

Observable<AchievementPackFetchApiResponse> AchievementPackFetch() { return Send(AchievementPackFetchApiRequest{}); }

Observable<AchievementPackQuestReceiveApiResponse> AchievementPackQuestReceive(
    const std::vector<int64_t>& userAchievementPackQuestIdList, ApiErrorAction onErrorAction) {
  AchievementPackQuestReceiveApiRequest request;
  request.userAchievementPackQuestIdList = userAchievementPackQuestIdList;
  return Send(request, {.errorHandler = ErrorMap(kAchievementPackQuestReceiveErrors, std::move(onErrorAction))});
}

Observable<ChargeBonusGetApiResponse> ChargeBonusGet(int64_t chargeBonusId) {
  ChargeBonusGetApiRequest request;
  request.chargeBonusId = chargeBonusId;
  return Send(request);
}

Observable<ChargeBonusReceiveApiResponse> ChargeBonusReceive(const std::vector<int64_t>& chargeBonusRewardIdList) {
  ChargeBonusReceiveApiRequest request;
  request.chargeBonusRewardIdList = chargeBonusRewardIdList;
  return Send(request);
}

}  // namespace velmora::APIConnection
