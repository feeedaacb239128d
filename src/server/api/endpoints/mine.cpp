#include "server/api/endpoints/mine.h"

#include "server/api/request.h"

namespace velmora::APIConnection {

Observable<MineUpdateApiResponse> MineUpdate(int64_t userObjeId) {
  MineUpdateApiRequest request;
  request.userObjeId = userObjeId;
  return Send(request, {.displayLoadingView = false,
                        .errorHandler = Silently({"No userId specified", "userGardenId is unavailable"})});
}

Observable<MinePickApiResponse> MinePick(int64_t userMineId) {
  MinePickApiRequest request;
  request.userMineId = userMineId;
  return Send(request);
}

Observable<MinePickAllApiResponse> MinePickAll(int64_t userObjeId) {
  MinePickAllApiRequest request;
  request.userObjeId = userObjeId;
  return Send(request);
}

Observable<MineGenerateAllApiResponse> MineGenerateAll() { return Send(MineGenerateAllApiRequest{}); }

Observable<MineGetMaterialPurchaseHistoryApiResponse> MineGetMaterialPurchaseHistory() {
  return Send(MineGetMaterialPurchaseHistoryApiRequest{});
}

}  // namespace velmora::APIConnection
