// What the house, the material lab and the shake challenge ask for before they open.

#include "devserver/core/endpoint.h"
#include "server/records/endpoints/gps.h"
#include "server/records/endpoints/house.h"
#include "server/records/endpoints/mine.h"

namespace velmora::devserver {
namespace {

struct GpsChallengeHistory {
  int64_t id = 0;
  DateTime lastCompleteTime = QenEnv::Epoch();
  int32_t rewardCount = 0;
  VELMORA_FIELDS(id, lastCompleteTime, rewardCount)
};

HouseGetObjeGroupListApiResponse GetObjeGroups(Call& call, const HouseGetObjeGroupListApiRequest&) {
  return {.userObjeGroupList = call.garden().All<UserObjeGroupInfo>().ToVector()};
}

MineGetMaterialPurchaseHistoryApiResponse GetMaterialPurchases(Call& call,
                                                               const MineGetMaterialPurchaseHistoryApiRequest&) {
  return {.userMaterialPurchaseHistory = call.player().One<UserMaterialPurchaseHistoryInfo>()};
}

GpsChallengeGetHistoryApiResponse GetChallengeHistory(Call& call, const GpsChallengeGetHistoryApiRequest&) {
  const GpsChallengeHistory& history = call.garden().One<GpsChallengeHistory>();
  return {.lastCompleteTime = history.lastCompleteTime, .rewardCount = history.rewardCount};
}

const Endpoints kEndpoints{GetObjeGroups, GetMaterialPurchases, GetChallengeHistory};

}  // namespace
}  // namespace velmora::devserver
