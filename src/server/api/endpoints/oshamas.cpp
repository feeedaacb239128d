/*
 * Builds one request record per call from the ids it is given and returns the observable of Send.
 * Entering is the one call with an error table and a caller's error action. Extracting is the one
 * with a side effect, since its response is also put in the user cache, which is shared with the
 * rest of the application. The remaining calls only pass their arguments on and leave the options
 * of Send at their defaults.
 */
#include "server/api/endpoints/oshamas.h"

#include "server/api/request.h"
#include "server/context/user_cache.h"

namespace velmora::APIConnection {
namespace {

// Four texts lead to three keys: an illegal oshamasId and a user who has not joined yet both give
// the REASON_2 key, so the key alone does not tell these two cases apart.
constexpr ApiErrorEntry kOshamasEntryErrors[] = {
    {"Specified oshamasId is Unentryable", "[OSHAMAS_ENTRY_API_ERROR_REASON_1]"},
    {"Illegal oshamasId was specified", "[OSHAMAS_ENTRY_API_ERROR_REASON_2]"},
    {"Not joined yet", "[OSHAMAS_ENTRY_API_ERROR_REASON_2]"},
    {"Invalid userGardenId was specified", "[OSHAMAS_ENTRY_API_ERROR_REASON_3]"},
};

}  // namespace

Observable<OshamasEntryApiResponse> OshamasEntry(int64_t oshamasId, const std::vector<OshamasEntrySetMI>& entrySetList,
                                                 ApiErrorAction onErrorAction) {
  OshamasEntryApiRequest request;
  request.oshamasId = oshamasId;
  request.entrySetList = entrySetList;
  return Send(request, {.errorHandler = ErrorMap(kOshamasEntryErrors, std::move(onErrorAction))});
}

Observable<OshamasExtractApiResponse> OshamasExtract(int64_t oshamasId) {
  OshamasExtractApiRequest request;
  request.oshamasId = oshamasId;
  // The cache is filled by a step in the stream, as a response passes through, so the new value is
  // not there merely because this function has returned. A request that fails delivers no response
  // and leaves the cached one as it was. The lambda captures nothing and looks up the cache when
  // it runs, so it depends on no local of this call.
  return Send(request).Do([](const OshamasExtractApiResponse& response) {
    ApplicationContext::UserCache().lastOshamasExtractApiResponse.SetCache(response);
  });
}

Observable<OshamasVoteApiResponse> OshamasVote(int64_t selectedOshamasCandidateId,
                                               int64_t notSelectedOshamasCandidateId) {
  OshamasVoteApiRequest request;
  // The record names these fields after a fashion contest, while the parameters say Oshamas. Both
  // ids have the same type, so a swap would compile and turn the vote round: OshamasVote(11, 12)
  // must send 11 as selected and 12 as not selected.
  request.selectedFashionContestCandidateId = selectedOshamasCandidateId;
  request.notSelectedFashionContestCandidateId = notSelectedOshamasCandidateId;
  return Send(request);
}

Observable<OshamasGetRankingApiResponse> OshamasGetRanking(int64_t oshamasId) {
  OshamasGetRankingApiRequest request;
  request.oshamasId = oshamasId;
  return Send(request);
}

Observable<OshamasGetDetailApiResponse> OshamasGetDetail(int64_t oshamasId, int64_t targetUserGardenId) {
  OshamasGetDetailApiRequest request;
  request.oshamasId = oshamasId;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request);
}

Observable<OshamasGetVotedResultHistoryApiResponse> OshamasGetVotedResultHistory(int64_t oshamasId,
                                                                                 int64_t targetUserGardenId) {
  OshamasGetVotedResultHistoryApiRequest request;
  request.oshamasId = oshamasId;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request);
}

Observable<OshamasGetReceivableRewardApiResponse> OshamasGetReceivableReward(int64_t oshamasId) {
  OshamasGetReceivableRewardApiRequest request;
  request.oshamasId = oshamasId;
  return Send(request);
}

Observable<OshamasGetSpecialEffectApiResponse> OshamasGetSpecialEffect(int64_t oshamasId) {
  OshamasGetSpecialEffectApiRequest request;
  request.oshamasId = oshamasId;
  return Send(request);
}

// The milestone is picked by its point value, whereas the ranking reward needs the oshamasId
// alone.
Observable<OshamasReceiveMilestoneRewardApiResponse> OshamasReceiveMilestoneReward(int64_t oshamasId, int64_t point) {
  OshamasReceiveMilestoneRewardApiRequest request;
  request.oshamasId = oshamasId;
  request.point = point;
  return Send(request);
}

Observable<OshamasReceiveRankingRewardApiResponse> OshamasReceiveRankingReward(int64_t oshamasId) {
  OshamasReceiveRankingRewardApiRequest request;
  request.oshamasId = oshamasId;
  return Send(request);
}

Observable<OshamasUseBoostTicketApiResponse> OshamasUseBoostTicket(int64_t oshamasId, int64_t targetUserGardenId,
                                                                   PropertyType propertyType) {
  OshamasUseBoostTicketApiRequest request;
  request.oshamasId = oshamasId;
  request.targetUserGardenId = targetUserGardenId;
  request.propertyType = propertyType;
  return Send(request);
}

}  // namespace velmora::APIConnection
