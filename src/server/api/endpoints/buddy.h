// The calls for offers between partners to become buddies.
#pragma once

#include <string>
#include <vector>

#include "base/observable.h"
#include "records/endpoints/buddy.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<BuddyGetOfferListApiResponse> BuddyGetOfferList();
Observable<BuddyOfferApiResponse> BuddyOffer(int64_t shareUserId, std::optional<std::string> message,
                                             ApiErrorAction onErrorAction = {});
Observable<BuddyApplyApiResponse> BuddyApply(const std::vector<int64_t>& targetUserGardenIdList);
Observable<BuddyAcceptApiResponse> BuddyAccept(int64_t shareUserId, const std::string& message,
                                               ApiErrorAction onErrorAction = {});
Observable<BuddyDenyApiResponse> BuddyDeny(int64_t shareUserId, const std::string& message,
                                           ApiErrorAction onErrorAction = {});

}  // namespace velmora::APIConnection
