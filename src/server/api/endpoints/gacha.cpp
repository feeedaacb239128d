#include "server/api/endpoints/gacha.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

constexpr ApiErrorEntry kGachaApplyGachaRevivalErrors[] = {
    {"Already applied", "[GACHA_APPLY_GACHA_REVIVAL_API_ERROR_REASON]"},
};

}  // namespace

Observable<GachaGetGachaBoxListApiResponse> GachaGetGachaBoxList(bool ignoreUpperVipRank) {
  GachaGetGachaBoxListApiRequest request;
  request.ignoreUpperVipRank = ignoreUpperVipRank;
  return Send(request);
}

Observable<GachaDrawApiResponse> GachaDraw(int64_t gachaBoxId, int64_t gachaBoxDetailId, int64_t userGachaTicketId) {
  GachaDrawApiRequest request;
  request.gachaBoxId = gachaBoxId;
  request.gachaBoxDetailId = gachaBoxDetailId;
  request.userGachaTicketId = userGachaTicketId;
  return Send(request);
}

Observable<GachaExchangeGachaPointApiResponse> GachaExchangeGachaPoint(int64_t gachaBoxId, int64_t avatarEquipmentId) {
  GachaExchangeGachaPointApiRequest request;
  request.gachaBoxId = gachaBoxId;
  request.avatarEquipmentId = avatarEquipmentId;
  return Send(request);
}

Observable<GachaGetGachaRevivalInformationApiResponse> GachaGetGachaRevivalInformation() {
  return Send(GachaGetGachaRevivalInformationApiRequest{});
}

Observable<GachaApplyGachaRevivalApiResponse> GachaApplyGachaRevival(int64_t gachaBoxId, ApiErrorAction onErrorAction) {
  GachaApplyGachaRevivalApiRequest request;
  request.gachaBoxId = gachaBoxId;
  return Send(request, {.errorHandler = ErrorMap(kGachaApplyGachaRevivalErrors, std::move(onErrorAction))});
}

Observable<RoyalTokenExchangeApiResponse> RoyalTokenExchange(int64_t gachaBoxId, int64_t avatarEquipmentId) {
  RoyalTokenExchangeApiRequest request;
  request.gachaBoxId = gachaBoxId;
  request.avatarEquipmentId = avatarEquipmentId;
  return Send(request);
}

}  // namespace velmora::APIConnection
