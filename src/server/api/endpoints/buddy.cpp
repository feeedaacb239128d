#include "server/api/endpoints/buddy.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kBuddyOfferErrors[] = {
    {"ShareUserGarden not found", "[BUDDY_OFFER_API_ERROR_REASON_1]"},
    {"Already received BuddyOffer", "[BUDDY_OFFER_API_ERROR_REASON_2]"},
    {"Already received CoupleOffer", "[BUDDY_OFFER_API_ERROR_REASON_3]"},
};

constexpr ApiErrorEntry kBuddyAcceptErrors[] = {
    {"userGardenId is unavailable", "[BUDDY_ACCEPT_API_ERROR_REASON_1]"},
    {"ShareUserGarden not found", "[BUDDY_ACCEPT_API_ERROR_REASON_2]"},
};

constexpr ApiErrorEntry kBuddyDenyErrors[] = {
    {"userGardenId is unavailable", "[BUDDY_DENY_API_ERROR_REASON_1]"},
    {"ShareUserGarden not found", "[BUDDY_DENY_API_ERROR_REASON_2]"},
};

}  // namespace

Observable<BuddyGetOfferListApiResponse> BuddyGetOfferList() { return Send(BuddyGetOfferListApiRequest{}); }

Observable<BuddyOfferApiResponse> BuddyOffer(int64_t shareUserId, std::optional<std::string> message,
                                             ApiErrorAction onErrorAction) {
  BuddyOfferApiRequest request;
  request.shareUserId = shareUserId;
  request.message = std::move(message);
  return Send(request, {.errorHandler = ErrorMap(kBuddyOfferErrors, std::move(onErrorAction))});
}

Observable<BuddyApplyApiResponse> BuddyApply(const std::vector<int64_t>& targetUserGardenIdList) {
  BuddyApplyApiRequest request;
  request.targetUserGardenIdList = targetUserGardenIdList;
  return Send(request);
}

Observable<BuddyAcceptApiResponse> BuddyAccept(int64_t shareUserId, const std::string& message,
                                               ApiErrorAction onErrorAction) {
  BuddyAcceptApiRequest request;
  request.shareUserId = shareUserId;
  request.message = message;
  return Send(request, {.errorHandler = ErrorMap(kBuddyAcceptErrors, std::move(onErrorAction))});
}

Observable<BuddyDenyApiResponse> BuddyDeny(int64_t shareUserId, const std::string& message,
                                           ApiErrorAction onErrorAction) {
  BuddyDenyApiRequest request;
  request.shareUserId = shareUserId;
  request.message = message;
  return Send(request, {.errorHandler = ErrorMap(kBuddyDenyErrors, std::move(onErrorAction))});
}

}  // namespace velmora::APIConnection
