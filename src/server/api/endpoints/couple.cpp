#include "server/api/endpoints/couple.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kCoupleOfferErrors[] = {
    {"ShareUserGarden not found", "[COUPLE_OFFER_API_ERROR_REASON_1]"},
    {"Already received CoupleOffer", "[COUPLE_OFFER_API_ERROR_REASON_2]"},
    {"Already received BuddyOffer", "[COUPLE_OFFER_API_ERROR_REASON_3]"},
};

constexpr ApiErrorEntry kCoupleAcceptErrors[] = {
    {"userGardenId is unavailable", "[COUPLE_ACCEPT_API_ERROR_REASON_1]"},
    {"ShareUserGarden not found", "[COUPLE_ACCEPT_API_ERROR_REASON_2]"},
};

constexpr ApiErrorEntry kCoupleDenyErrors[] = {
    {"userGardenId is unavailable", "[COUPLE_DENY_API_ERROR_REASON_1]"},
    {"ShareUserGarden not found", "[COUPLE_DENY_API_ERROR_REASON_2]"},
};

}  // namespace

Observable<CoupleGetOfferListApiResponse> CoupleGetOfferList() {
  return Send(CoupleGetOfferListApiRequest{}, {.displayLoadingView = false});
}

Observable<CoupleOfferApiResponse> CoupleOffer(int64_t shareUserId, const std::string& message,
                                               ApiErrorAction onErrorAction) {
  CoupleOfferApiRequest request;
  request.shareUserId = shareUserId;
  request.message = message;
  return Send(request, {.errorHandler = ErrorMap(kCoupleOfferErrors, std::move(onErrorAction))});
}

Observable<CoupleAcceptApiResponse> CoupleAccept(int64_t shareUserId, const std::string& message,
                                                 ApiErrorAction onErrorAction) {
  CoupleAcceptApiRequest request;
  request.shareUserId = shareUserId;
  request.message = message;
  return Send(request, {.errorHandler = ErrorMap(kCoupleAcceptErrors, std::move(onErrorAction))});
}

Observable<CoupleDenyApiResponse> CoupleDeny(int64_t shareUserId, const std::string& message,
                                             ApiErrorAction onErrorAction) {
  CoupleDenyApiRequest request;
  request.shareUserId = shareUserId;
  request.message = message;
  return Send(request, {.errorHandler = ErrorMap(kCoupleDenyErrors, std::move(onErrorAction))});
}

Observable<CoupleGetAcceptedOfferHistoryListApiResponse> CoupleGetAcceptedOfferHistoryList() {
  return Send(CoupleGetAcceptedOfferHistoryListApiRequest{});
}

}  // namespace velmora::APIConnection
