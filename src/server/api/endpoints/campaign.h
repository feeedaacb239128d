// The calls of the charge bonus and the achievement packs.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/endpoints/campaign.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<AchievementPackFetchApiResponse> AchievementPackFetch();
Observable<AchievementPackQuestReceiveApiResponse> AchievementPackQuestReceive(
    const std::vector<int64_t>& userAchievementPackQuestIdList, ApiErrorAction onErrorAction = {});

Observable<ChargeBonusGetApiResponse> ChargeBonusGet(int64_t chargeBonusId);
Observable<ChargeBonusReceiveApiResponse> ChargeBonusReceive(const std::vector<int64_t>& chargeBonusRewardIdList);

}  // namespace velmora::APIConnection
