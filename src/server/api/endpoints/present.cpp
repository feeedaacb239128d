/*
 * Covers receiving, sending and listing presents by filling a request record for each call. The
 * three receive calls share one error table and differ in how they say what to receive: one id, a
 * list of ids or a receiving type. Sending and the sent history have tables of their own, and the
 * last two reads go out through SendFromOwnGarden rather than Send.
 */
#include "server/api/endpoints/present.h"

#include "server/api/own_garden.h"
#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

// Used by all three receive calls, so a change here affects single, typed and list receiving
// alike.
constexpr ApiErrorEntry kPresentReceiveErrors[] = {
    {"not found available items", "[NOT_FOUND_AVAILABLE_ITEMS]"},
};

constexpr ApiErrorEntry kPresentSendErrors[] = {
    {"Illegal targetUserId", "[PRESENT_SEND_API_ERROR_REASON]"},
};

constexpr ApiErrorEntry kPresentGetSentHistoryErrors[] = {
    {"targetUserGarden not found", "[PRESENT_GET_SENT_HISTORY_API_ERROR_REASON]"},
};

}  // namespace

Observable<PresentReceiveApiResponse> PresentRecieve(int64_t userPresentBoxId, ApiErrorAction onErrorAction) {
  PresentReceiveApiRequest request;
  request.userPresentBoxId = userPresentBoxId;
  // The id names a single present, so the type is fixed to Each and the caller has no say in it.
  request.receivingType = ReceivingType::Each;
  return Send(request, {.errorHandler = ErrorMap(kPresentReceiveErrors, std::move(onErrorAction))});
}

// Sets no userPresentBoxId, which keeps the default of the request record; the type alone says
// what to receive.
Observable<PresentReceiveApiResponse> PresentRecieve(ReceivingType type, ApiErrorAction onErrorAction) {
  PresentReceiveApiRequest request;
  request.receivingType = type;
  return Send(request, {.errorHandler = ErrorMap(kPresentReceiveErrors, std::move(onErrorAction))});
}

Observable<PresentReceiveListApiResponse> PresentReceiveList(const std::vector<int64_t>& userPresentBoxIdList,
                                                             ApiErrorAction onErrorAction) {
  PresentReceiveListApiRequest request;
  request.userPresentBoxIdList = userPresentBoxIdList;
  request.receivingType = ReceivingType::Each;
  return Send(request, {.errorHandler = ErrorMap(kPresentReceiveErrors, std::move(onErrorAction))});
}

// The item is described by three values read from userItem, but the amount comes from num alone.
// With num 2, the request asks for 2, whatever amount userItem may stand for.
Observable<PresentSendApiResponse> PresentSend(int64_t targetUserId, const UserItemInfo& userItem, int32_t num,
                                               ApiErrorAction onErrorAction) {
  PresentSendApiRequest request;
  request.targetUserId = targetUserId;
  request.num = num;
  request.itemType = userItem.itemType();
  request.itemId = userItem.itemId();
  request.extendedParameters = userItem.extendedParameters();
  return Send(request, {.errorHandler = ErrorMap(kPresentSendErrors, std::move(onErrorAction))});
}

Observable<PresentGetSentHistoryApiResponse> PresentGetSentHistory(int64_t targetUserGardenId,
                                                                   ApiErrorAction onErrorAction) {
  PresentGetSentHistoryApiRequest request;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request, {.errorHandler = ErrorMap(kPresentGetSentHistoryErrors, std::move(onErrorAction))});
}

// Sent through SendFromOwnGarden, as PresentGetSendingCount is, so changes to that helper reach
// both calls.
Observable<PresentGetHistoryApiResponse> GetUserPresentBoxList(int32_t index) {
  PresentGetHistoryApiRequest request;
  request.index = index;
  return SendFromOwnGarden(request);
}

Observable<PresentGetSendingCountApiResponse> PresentGetSendingCount(int64_t targetUserId) {
  PresentGetSendingCountApiRequest request;
  request.targetUserId = targetUserId;
  return SendFromOwnGarden(request);
}

}  // namespace velmora::APIConnection
