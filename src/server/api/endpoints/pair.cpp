/*
 * Fills a request record for each step of pairing and returns the observable of Send. Offering,
 * accepting and leaving each have their own error table, because the same kind of refusal needs a
 * different key at each step. Denying differs from these: it names the errors that are to pass
 * silently and takes no action from the caller. The filter, list and ticket calls attach no error
 * handler.
 */
#include "server/api/endpoints/pair.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

// These rows all concern the state of the user who gets the offer, so the caller's single error
// action serves all of them without knowing which one matched.
constexpr ApiErrorEntry kPairOfferErrors[] = {
    {"Already received PairOffer", "[PAIR_OFFER_API_ERROR_REASON_1]"},
    {"shareUser is couple", "[PAIR_OFFER_API_ERROR_REASON_2]"},
    {"shareUser set exclusive mode", "[PAIR_OFFER_API_ERROR_REASON_3]"},
    {"shareUser have matched", "[PAIR_OFFER_API_ERROR_REASON_4]"},
};

constexpr ApiErrorEntry kPairWithdrawErrors[] = {
    {"UserGarden not found", "[PAIR_WITHDRAW_API_ERROR_REASON]"},
};

// The severity in the third column decides who is told. Only the two rows about the target user
// are Medium, and PairAccept hooks its action to Medium alone; a row without a severity keeps the
// default of ApiErrorEntry. For example, "Target user has couple user" gives REASON_3 and reaches
// the action, while "User has couple user" gives REASON_2 and is left to the default handling.
constexpr ApiErrorEntry kPairAcceptErrors[] = {
    {"UserPairOffer not found", "[PAIR_ACCEPT_API_ERROR_REASON_1]"},
    {"UserPairOffer or UserPairOfferSuper not found", "[PAIR_ACCEPT_API_ERROR_REASON_1]"},
    {"No enough Heartplot", "[PAIR_ACCEPT_API_ERROR_REASON_2]"},
    {"Target user has no enough Heartplot", "[PAIR_ACCEPT_API_ERROR_REASON_3]", ApiErrorSeverity::Medium},
    {"User has couple user", "[PAIR_ACCEPT_API_ERROR_REASON_2]"},
    {"Target user has couple user", "[PAIR_ACCEPT_API_ERROR_REASON_3]", ApiErrorSeverity::Medium},
};

}  // namespace

// A caller that omits conditionMatchId sends 0, the default set in the header.
Observable<PairFindApiResponse> PairFind(int32_t count, int32_t index, bool ignoreCache, int64_t conditionMatchId) {
  PairFindApiRequest request;
  request.count = count;
  request.index = index;
  request.ignoreCache = ignoreCache;
  request.conditionMatchId = conditionMatchId;
  return Send(request);
}

// isPairOfferSuper stands after the error action, so a caller who wants it must pass an action
// too, if only {}. A message of nullopt is handed on as it is and not turned into an empty text.
Observable<PairOfferApiResponse> PairOffer(int64_t shareUserId, std::optional<std::string> message,
                                           ApiErrorAction onErrorAction, bool isPairOfferSuper) {
  PairOfferApiRequest request;
  request.shareUserId = shareUserId;
  request.message = std::move(message);
  request.isPairOfferSuper = isPairOfferSuper;
  return Send(request, {.errorHandler = ErrorMap(kPairOfferErrors, std::move(onErrorAction))});
}

Observable<PairIgnoreApiResponse> PairIgnore(int64_t shareUserId) {
  PairIgnoreApiRequest request;
  request.shareUserId = shareUserId;
  return Send(request);
}

Observable<PairGetMatchingFilterApiResponse> PairGetMatchingFilter() { return Send(PairGetMatchingFilterApiRequest{}); }

Observable<PairUpdateMatchingFilterApiResponse> PairUpdateMatchingFilter(
    const UserMatchingFilterInfo& userMatchingFilter) {
  PairUpdateMatchingFilterApiRequest request;
  request.userMatchingFilter = userMatchingFilter;
  return Send(request);
}

Observable<PairGetOfferFilterApiResponse> PairGetOfferFilter() { return Send(PairGetOfferFilterApiRequest{}); }

Observable<PairUpdateOfferFilterApiResponse> PairUpdateOfferFilter(const UserMatchingFilterInfo& userOfferFilter) {
  PairUpdateOfferFilterApiRequest request;
  request.userOfferFilter = userOfferFilter;
  return Send(request);
}

Observable<PairUseMatchingBoostTicketApiResponse> PairUseMatchingBoostTicket() {
  return Send(PairUseMatchingBoostTicketApiRequest{});
}

Observable<PairViewOfferListApiResponse> PairViewOfferList() { return Send(PairViewOfferListApiRequest{}); }

Observable<PairViewIgnoreListApiResponse> PairViewIgnoreList() { return Send(PairViewIgnoreListApiRequest{}); }

Observable<PairAcceptApiResponse> PairAccept(int64_t shareUserId, ApiErrorAction denyPairOfferAction) {
  PairAcceptApiRequest request;
  request.shareUserId = shareUserId;
  // Only onMediumError is set in the map, so adding Medium to another row of kPairAcceptErrors
  // would make denyPairOfferAction run for that error as well.
  return Send(request, {.errorHandler = ErrorMap(kPairAcceptErrors,
                                                 ApiErrorActionMap{.onMediumError = std::move(denyPairOfferAction)})});
}

Observable<PairDenyApiResponse> PairDeny(int64_t shareUserId) {
  PairDenyApiRequest request;
  request.shareUserId = shareUserId;
  // Both texts also stand in kPairAcceptErrors, where they are mapped to a key; here a missing
  // offer is the result the user wanted, so it is not reported. A change in the server's wording
  // has to be made in both places.
  return Send(request,
              {.errorHandler = Silently({"UserPairOffer not found", "UserPairOffer or UserPairOfferSuper not found"})});
}

Observable<PairWithdrawApiResponse> PairWithdraw(int64_t shareUserId, const std::string& message,
                                                 DateTime validationTime, ApiErrorAction onErrorAction) {
  PairWithdrawApiRequest request;
  request.shareUserId = shareUserId;
  request.message = message;
  request.validationTime = validationTime;
  return Send(request, {.errorHandler = ErrorMap(kPairWithdrawErrors, std::move(onErrorAction))});
}

Observable<PairAchieveActionChainApiResponse> PairAchieveActionChain(int64_t shareUserId, int64_t actionChainId) {
  PairAchieveActionChainApiRequest request;
  // The record calls this field targetUserId, unlike the other pair requests that carry a
  // shareUserId.
  request.targetUserId = shareUserId;
  request.actionChainId = actionChainId;
  return Send(request);
}

Observable<PairCheckWithdrawPenaltyApiResponse> PairCheckWithdrawPenalty(const std::vector<int64_t>& userGardenIdList) {
  PairCheckWithdrawPenaltyApiRequest request;
  request.userGardenIdList = userGardenIdList;
  return Send(request);
}

}  // namespace velmora::APIConnection
