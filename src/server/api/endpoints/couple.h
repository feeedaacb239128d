// The calls for offers between partners to become a couple.
#pragma once

#include <string>

#include "base/observable.h"
#include "records/endpoints/couple.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<CoupleGetOfferListApiResponse> CoupleGetOfferList();
Observable<CoupleOfferApiResponse> CoupleOffer(int64_t shareUserId, const std::string& message,
                                               ApiErrorAction onErrorAction = {});
Observable<CoupleAcceptApiResponse> CoupleAccept(int64_t shareUserId, const std::string& message,
                                                 ApiErrorAction onErrorAction = {});
Observable<CoupleDenyApiResponse> CoupleDeny(int64_t shareUserId, const std::string& message,
                                             ApiErrorAction onErrorAction = {});
Observable<CoupleGetAcceptedOfferHistoryListApiResponse> CoupleGetAcceptedOfferHistoryList();

}  // namespace velmora::APIConnection
