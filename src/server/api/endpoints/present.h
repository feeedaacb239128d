// The calls for the present box, and presents between partners.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/endpoints/present.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

// The overload is chosen by the argument's type: an integer is taken as a present box id, and a
// ReceivingType value selects the form below.
Observable<PresentReceiveApiResponse> PresentRecieve(int64_t userPresentBoxId, ApiErrorAction onErrorAction = {});
// Takes no id, so use the form above or PresentReceiveList to receive particular presents.
Observable<PresentReceiveApiResponse> PresentRecieve(ReceivingType type, ApiErrorAction onErrorAction = {});
Observable<PresentReceiveListApiResponse> PresentReceiveList(const std::vector<int64_t>& userPresentBoxIdList,
                                                             ApiErrorAction onErrorAction = {});
// Takes a user id, while PresentGetSentHistory takes a garden id; both are int64_t, so the
// compiler accepts one for the other.
Observable<PresentSendApiResponse> PresentSend(int64_t targetUserId, const UserItemInfo& userItem, int32_t num,
                                               ApiErrorAction onErrorAction = {});
Observable<PresentGetSentHistoryApiResponse> PresentGetSentHistory(int64_t targetUserGardenId,
                                                                   ApiErrorAction onErrorAction = {});
Observable<PresentGetHistoryApiResponse> GetUserPresentBoxList(int32_t index);
Observable<PresentGetSendingCountApiResponse> PresentGetSendingCount(int64_t targetUserId);

}  // namespace velmora::APIConnection
