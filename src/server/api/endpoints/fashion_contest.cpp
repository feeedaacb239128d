#include "server/api/endpoints/fashion_contest.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kFashionContestEntryErrors[] = {
    {"Entryable fashionContest not found.", "[FASHION_CONTEST_ENTRY_API_ERROR_REASON_1]"},
    {"Unentryable fashionContest specified. fashionContestId", "[FASHION_CONTEST_ENTRY_API_ERROR_REASON_2]"},
    {"targetUserGardenIdList is not specified", "[FASHION_CONTEST_ENTRY_API_ERROR_REASON_3]"},
};

}  // namespace

Observable<FashionContestEntryApiResponse> FashionContestEntry(int64_t fashionContestId,
                                                               const std::vector<int64_t>& targetUserGardenIdList,
                                                               ApiErrorAction onErrorAction) {
  FashionContestEntryApiRequest request;
  request.fashionContestId = fashionContestId;
  request.targetUserGardenIdList = targetUserGardenIdList;
  return Send(request, {.errorHandler = ErrorMap(kFashionContestEntryErrors, std::move(onErrorAction))});
}

Observable<FashionContestEntryApiResponse> FashionContestEntry(int64_t fashionContestId, int64_t targetUserGardenId,
                                                               ApiErrorAction onErrorAction) {
  return FashionContestEntry(fashionContestId, std::vector{targetUserGardenId}, std::move(onErrorAction));
}

Observable<FashionContestExtractUserContestListApiResponse> FashionContestExtractUserContestList(
    int64_t fashionContestId) {
  FashionContestExtractUserContestListApiRequest request;
  request.fashionContestId = fashionContestId;
  return Send(request);
}

Observable<FashionContestVoteUserContestApiResponse> FashionContestVoteUserContest(
    int64_t selectedFashionContestCandidateId, int64_t notSelectedFashionContestCandidateId) {
  FashionContestVoteUserContestApiRequest request;
  request.selectedFashionContestCandidateId = selectedFashionContestCandidateId;
  request.notSelectedFashionContestCandidateId = notSelectedFashionContestCandidateId;
  return Send(request);
}

Observable<FashionContestGetRankingApiResponse> FashionContestGetRanking(int64_t fashionContestId, int32_t index,
                                                                         int32_t count) {
  FashionContestGetRankingApiRequest request;
  request.fashionContestId = fashionContestId;
  request.index = index;
  request.count = count;
  return Send(request);
}

Observable<FashionContestUseBoostTicketApiResponse> FashionContestUseBoostTicket(int64_t fashionContestId,
                                                                                 int64_t targetUserGardenId) {
  FashionContestUseBoostTicketApiRequest request;
  request.fashionContestId = fashionContestId;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request);
}

Observable<FashionContestGetVoteAndVotedUserListApiResponse> FashionContestGetVoteAndVotedUserList(
    int64_t fashionContestId, int64_t targetUserGardenId) {
  FashionContestGetVoteAndVotedUserListApiRequest request;
  request.fashionContestId = fashionContestId;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request);
}

Observable<FashionContestGetDetailApiResponse> FashionContestGetDetail(int64_t fashionContestId,
                                                                       int64_t targetUserGardenId) {
  FashionContestGetDetailApiRequest request;
  request.fashionContestId = fashionContestId;
  request.targetUserGardenId = targetUserGardenId;
  return Send(request);
}

}  // namespace velmora::APIConnection
