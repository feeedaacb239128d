// The entries of a fashion contest.

#include "server/records/endpoints/fashion_contest.h"

#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "master/constants/event.h"

namespace velmora::devserver {
namespace {

FashionContestGetDetailApiResponse GetDetail(Call& call, const FashionContestGetDetailApiRequest& request) {
  const Garden garden = call.player().RequireGarden(request.targetUserGardenId);
  FashionContestGetDetailApiResponse response;
  for (const UserFashionContestInfo& entry : call.player().All<UserFashionContestInfo>()) {
    if (entry.fashionContestId == request.fashionContestId && entry.userGardenId == garden.id())
      response.userFashionContest = entry;
  }
  return response;
}

// The best first.
std::vector<FashionContestCandidateInfo> Candidates(Call& call, int64_t fashionContestId) {
  std::vector<FashionContestCandidateInfo> candidates;
  for (const Player player : call.PlayersWith<UserFashionContestInfo>()) {
    for (const UserFashionContestInfo& entry : player.All<UserFashionContestInfo>()) {
      if (entry.fashionContestId != fashionContestId) continue;
      candidates.push_back(
          {.id = entry.id, .userId = player.id(), .userGardenId = entry.userGardenId, .point = entry.point});
    }
  }
  return OrderBy(std::move(candidates), &FashionContestCandidateInfo::point, false);
}

FashionContestExtractUserContestListApiResponse Extract(Call& call,
                                                        const FashionContestExtractUserContestListApiRequest& request) {
  auto others = Filter(Candidates(call, request.fashionContestId),
                       [&](const auto& other) { return other.userId != call.player().id(); });
  others.resize(std::min<size_t>(others.size(), ConstFashionContest::ExtractCandidateCount()));
  return {.fashionContestCandidateList = others, .restVoteNum = call.player().detail().fashionContestRestVoteNum};
}

FashionContestGetRankingApiResponse GetRanking(Call& call, const FashionContestGetRankingApiRequest& request) {
  const auto candidates = Candidates(call, request.fashionContestId);
  FashionContestGetRankingApiResponse response;
  for (int64_t i = std::max(request.index, 0); i < std::ssize(candidates) && i - request.index < request.count; ++i)
    response.fashionContestCandidateList.push_back(candidates[i]);
  return response;
}

const Endpoints kEndpoints{GetDetail, Extract, GetRanking};

}  // namespace
}  // namespace velmora::devserver
