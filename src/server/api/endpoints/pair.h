// The calls for finding partners, offering, accepting and leaving a pair.
#pragma once

#include <string>
#include <vector>

#include "base/observable.h"
#include "records/endpoints/pair.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<PairFindApiResponse> PairFind(int32_t count, int32_t index, bool ignoreCache, int64_t conditionMatchId = 0);
Observable<PairOfferApiResponse> PairOffer(int64_t shareUserId, std::optional<std::string> message,
                                           ApiErrorAction onErrorAction = {}, bool isPairOfferSuper = false);
Observable<PairIgnoreApiResponse> PairIgnore(int64_t shareUserId);
Observable<PairGetMatchingFilterApiResponse> PairGetMatchingFilter();
Observable<PairUpdateMatchingFilterApiResponse> PairUpdateMatchingFilter(
    const UserMatchingFilterInfo& userMatchingFilter);
Observable<PairGetOfferFilterApiResponse> PairGetOfferFilter();
Observable<PairUpdateOfferFilterApiResponse> PairUpdateOfferFilter(const UserMatchingFilterInfo& userOfferFilter);
Observable<PairUseMatchingBoostTicketApiResponse> PairUseMatchingBoostTicket();
Observable<PairViewOfferListApiResponse> PairViewOfferList();
Observable<PairViewIgnoreListApiResponse> PairViewIgnoreList();

// `denyPairOfferAction` runs when it is the other user who cannot take a partner.
Observable<PairAcceptApiResponse> PairAccept(int64_t shareUserId, ApiErrorAction denyPairOfferAction = {});

// Ends quietly, without a value, if the offer is already gone.
Observable<PairDenyApiResponse> PairDeny(int64_t shareUserId);

Observable<PairWithdrawApiResponse> PairWithdraw(int64_t shareUserId, const std::string& message,
                                                 DateTime validationTime, ApiErrorAction onErrorAction = {});
Observable<PairAchieveActionChainApiResponse> PairAchieveActionChain(int64_t shareUserId, int64_t actionChainId);
Observable<PairCheckWithdrawPenaltyApiResponse> PairCheckWithdrawPenalty(const std::vector<int64_t>& userGardenIdList);

}  // namespace velmora::APIConnection
