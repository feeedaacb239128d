// The calls for gacha boxes: listing, drawing, reviving, and exchanging their points and royal tokens.
#pragma once

#include "base/observable.h"
#include "records/endpoints/gacha.h"
#include "server/api/api_error.h"

namespace velmora::APIConnection {

Observable<GachaGetGachaBoxListApiResponse> GachaGetGachaBoxList(bool ignoreUpperVipRank = false);
Observable<GachaDrawApiResponse> GachaDraw(int64_t gachaBoxId, int64_t gachaBoxDetailId, int64_t userGachaTicketId = 0);
Observable<GachaExchangeGachaPointApiResponse> GachaExchangeGachaPoint(int64_t gachaBoxId, int64_t avatarEquipmentId);
Observable<GachaGetGachaRevivalInformationApiResponse> GachaGetGachaRevivalInformation();
Observable<GachaApplyGachaRevivalApiResponse> GachaApplyGachaRevival(int64_t gachaBoxId,
                                                                     ApiErrorAction onErrorAction = {});

Observable<RoyalTokenExchangeApiResponse> RoyalTokenExchange(int64_t gachaBoxId, int64_t avatarEquipmentId);

}  // namespace velmora::APIConnection
