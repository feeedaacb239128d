// The calls for collaboration events with the partner platform Lusken.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/endpoints/lusken_collaboration.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<LuskenCollaborationGetApiResponse> LuskenCollaborationGet();
Observable<LuskenCollaborationFetchApiResponse> LuskenCollaborationFetch(ApiErrorAction onErrorAction = {});
Observable<LuskenCollaborationAddEventQuestApiResponse> LuskenCollaborationAddEventQuest();
Observable<LuskenCollaborationRegisterApiResponse> LuskenCollaborationRegister(int64_t luskenUserId,
                                                                               int64_t luskenCollaborationId,
                                                                               ApiErrorAction onErrorAction = {});
Observable<LuskenCollaborationQuestReceiveApiResponse> LuskenCollaborationQuestReceive(
    const std::vector<int64_t>& userLuskenCollaborationQuestIdList, ApiErrorAction onErrorAction = {});

}  // namespace velmora::APIConnection
