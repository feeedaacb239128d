#include "server/api/endpoints/lusken_collaboration.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kLuskenCollaborationFetchErrors[] = {
    {"Lusken is maybe in maintenance.", "[LUSKEN_COLLABORATION_FAILED_CONNECT_TO_LUSKEN_SERVER]"},
    {"Failed to connect to Lusken server.", "[LUSKEN_COLLABORATION_FAILED_CONNECT_TO_LUSKEN_SERVER]"},
};

constexpr ApiErrorEntry kLuskenCollaborationRegisterErrors[] = {
    {"already used.", "[LUSKEN_COLLABORATION_ALREADY_REGISTERED]"},
    {"Invalid event specified.", "[LUSKEN_COLLABORATION_ALREADY_EXPIRATION_DATE]"},
};

constexpr ApiErrorEntry kLuskenCollaborationQuestReceiveErrors[] = {
    {"Accomplished data exists.", "[QUEST_RECEIVE_API_ERROR_REASON]"},
};

}  // namespace

Observable<LuskenCollaborationGetApiResponse> LuskenCollaborationGet() {
  return Send(LuskenCollaborationGetApiRequest{});
}

Observable<LuskenCollaborationFetchApiResponse> LuskenCollaborationFetch(ApiErrorAction onErrorAction) {
  return Send(LuskenCollaborationFetchApiRequest{},
              {.errorHandler = ErrorMap(kLuskenCollaborationFetchErrors, std::move(onErrorAction))});
}

Observable<LuskenCollaborationAddEventQuestApiResponse> LuskenCollaborationAddEventQuest() {
  return Send(LuskenCollaborationAddEventQuestApiRequest{});
}

Observable<LuskenCollaborationRegisterApiResponse> LuskenCollaborationRegister(int64_t luskenUserId,
                                                                               int64_t luskenCollaborationId,
                                                                               ApiErrorAction onErrorAction) {
  LuskenCollaborationRegisterApiRequest request;
  request.luskenUserId = luskenUserId;
  request.luskenCollaborationId = luskenCollaborationId;
  return Send(request, {.errorHandler = ErrorMap(kLuskenCollaborationRegisterErrors, std::move(onErrorAction))});
}

Observable<LuskenCollaborationQuestReceiveApiResponse> LuskenCollaborationQuestReceive(
    const std::vector<int64_t>& userLuskenCollaborationQuestIdList, ApiErrorAction onErrorAction) {
  LuskenCollaborationQuestReceiveApiRequest request;
  request.userLuskenCollaborationQuestIdList = userLuskenCollaborationQuestIdList;
  return Send(request, {.errorHandler = ErrorMap(kLuskenCollaborationQuestReceiveErrors, std::move(onErrorAction))});
}

}  // namespace velmora::APIConnection
