/*
 * Sends the requests for spot bonuses, quests and tasks, each built from a single argument.
 * Receiving a quest and completing a task can be asked for twice, so these two map the repeat to a
 * key and accept an error action; the other two use the defaults of Send.
 */
#include "server/api/endpoints/quest.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kQuestReceiveErrors[] = {
    {"Already received", "[QUEST_RECEIVE_API_ERROR_REASON]"},
};

constexpr ApiErrorEntry kTaskCompleteErrors[] = {
    {"Already completed", "[TASK_COMPLETE_API_ERROR_REASON]"},
};

}  // namespace

Observable<SpotBonusReceiveApiResponse> SpotBonusReceive(SpotBonusType spotBonusType) {
  SpotBonusReceiveApiRequest request;
  request.spotBonusType = spotBonusType;
  return Send(request);
}

Observable<QuestChallengeApiResponse> QuestChallenge(int64_t questId) {
  QuestChallengeApiRequest request;
  request.questId = questId;
  return Send(request);
}

// Takes a userQuestId, whereas QuestChallenge takes a questId, so the id used for the challenge
// must not be reused here.
Observable<QuestReceiveApiResponse> QuestReceive(int64_t userQuestId, ApiErrorAction onErrorAction) {
  QuestReceiveApiRequest request;
  request.userQuestId = userQuestId;
  return Send(request, {.errorHandler = ErrorMap(kQuestReceiveErrors, std::move(onErrorAction))});
}

Observable<TaskCompleteApiResponse> TaskComplete(int64_t userTaskId, ApiErrorAction onErrorAction) {
  TaskCompleteApiRequest request;
  request.userTaskId = userTaskId;
  return Send(request, {.errorHandler = ErrorMap(kTaskCompleteErrors, std::move(onErrorAction))});
}

}  // namespace velmora::APIConnection
