#include "server/api/endpoints/element.h"

#include "server/api/request.h"

namespace velmora::APIConnection {

Observable<ElementChangeDecorationApiResponse> ChangeDecoration(int64_t userElementId, int64_t userDecorationId) {
  ElementChangeDecorationApiRequest request;
  request.userElementId = userElementId;
  request.userDecorationId = userDecorationId;
  return Send(request);
}

Observable<ElementBuyDecorationApiResponse> BuyDecoration(int64_t decorationId, bool canBuyFree) {
  ElementBuyDecorationApiRequest request;
  request.decorationId = decorationId;
  request.canBuyFree = canBuyFree;
  return Send(request);
}

}  // namespace velmora::APIConnection
