// The calls for the fashion contest: entering, voting, boosting and ranking.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/endpoints/fashion_contest.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<FashionContestEntryApiResponse> FashionContestEntry(int64_t fashionContestId,
                                                               const std::vector<int64_t>& targetUserGardenIdList,
                                                               ApiErrorAction onErrorAction = {});
Observable<FashionContestEntryApiResponse> FashionContestEntry(int64_t fashionContestId, int64_t targetUserGardenId,
                                                               ApiErrorAction onErrorAction = {});
Observable<FashionContestExtractUserContestListApiResponse> FashionContestExtractUserContestList(
    int64_t fashionContestId);
Observable<FashionContestVoteUserContestApiResponse> FashionContestVoteUserContest(
    int64_t selectedFashionContestCandidateId, int64_t notSelectedFashionContestCandidateId);
Observable<FashionContestGetRankingApiResponse> FashionContestGetRanking(int64_t fashionContestId, int32_t index,
                                                                         int32_t count);
Observable<FashionContestUseBoostTicketApiResponse> FashionContestUseBoostTicket(int64_t fashionContestId,
                                                                                 int64_t targetUserGardenId);
Observable<FashionContestGetVoteAndVotedUserListApiResponse> FashionContestGetVoteAndVotedUserList(
    int64_t fashionContestId, int64_t targetUserGardenId);
Observable<FashionContestGetDetailApiResponse> FashionContestGetDetail(int64_t fashionContestId,
                                                                       int64_t targetUserGardenId);

}  // namespace velmora::APIConnection
