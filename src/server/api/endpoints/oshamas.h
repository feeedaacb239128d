// The calls of the Oshamas vote event.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/endpoints/oshamas.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

// With the default action the entry errors are still mapped through the table; there is just no
// reaction from the caller.
Observable<OshamasEntryApiResponse> OshamasEntry(int64_t oshamasId, const std::vector<OshamasEntrySetMI>& entrySetList,
                                                 ApiErrorAction onErrorAction = {});

// Also keeps the response in the user cache.
Observable<OshamasExtractApiResponse> OshamasExtract(int64_t oshamasId);

// The chosen candidate comes first and the rejected one second; the compiler cannot catch a
// mix-up.
Observable<OshamasVoteApiResponse> OshamasVote(int64_t selectedOshamasCandidateId,
                                               int64_t notSelectedOshamasCandidateId);
Observable<OshamasGetRankingApiResponse> OshamasGetRanking(int64_t oshamasId);
// The event id comes before the garden id, and the same order holds for
// OshamasGetVotedResultHistory and OshamasUseBoostTicket. Both are int64_t, so check the order at
// each call site.
Observable<OshamasGetDetailApiResponse> OshamasGetDetail(int64_t oshamasId, int64_t targetUserGardenId);
Observable<OshamasGetVotedResultHistoryApiResponse> OshamasGetVotedResultHistory(int64_t oshamasId,
                                                                                 int64_t targetUserGardenId);
Observable<OshamasGetReceivableRewardApiResponse> OshamasGetReceivableReward(int64_t oshamasId);
Observable<OshamasGetSpecialEffectApiResponse> OshamasGetSpecialEffect(int64_t oshamasId);
// The point value goes into the request unchanged, so pass the milestone's own value rather than
// an index into a list of milestones.
Observable<OshamasReceiveMilestoneRewardApiResponse> OshamasReceiveMilestoneReward(int64_t oshamasId, int64_t point);
Observable<OshamasReceiveRankingRewardApiResponse> OshamasReceiveRankingReward(int64_t oshamasId);
Observable<OshamasUseBoostTicketApiResponse> OshamasUseBoostTicket(int64_t oshamasId, int64_t targetUserGardenId,
                                                                   PropertyType propertyType);

}  // namespace velmora::APIConnection
