// The calls for quests, garden tasks and the bonuses of bonus buttons.
#pragma once

#include "base/observable.h"
#include "records/endpoints/quest.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<SpotBonusReceiveApiResponse> SpotBonusReceive(SpotBonusType spotBonusType);

Observable<QuestChallengeApiResponse> QuestChallenge(int64_t questId);
Observable<QuestReceiveApiResponse> QuestReceive(int64_t userQuestId, ApiErrorAction onErrorAction = {});

Observable<TaskCompleteApiResponse> TaskComplete(int64_t userTaskId, ApiErrorAction onErrorAction = {});

}  // namespace velmora::APIConnection
