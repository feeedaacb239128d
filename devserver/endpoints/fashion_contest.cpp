// A player's entry in a fashion contest.

#include "server/records/endpoints/fashion_contest.h"

#include "devserver/core/endpoint.h"

namespace velmora::devserver {
namespace {

FashionContestGetDetailApiResponse GetDetail(Call& call, const FashionContestGetDetailApiRequest& request) {
  const Garden garden = call.player().RequireGarden(request.targetUserGardenId);
  FashionContestGetDetailApiResponse response;
  for (const UserFashionContestInfo& entry : garden.All<UserFashionContestInfo>()) {
    if (entry.fashionContestId == request.fashionContestId) response.userFashionContest = entry;
  }
  return response;
}

const Endpoints kEndpoints{GetDetail};

}  // namespace
}  // namespace velmora::devserver
