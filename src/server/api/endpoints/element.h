// The calls for the elements of a garden and their decorations.
#pragma once

#include "base/observable.h"
#include "records/endpoints/element.h"

namespace velmora::APIConnection {

Observable<ElementChangeDecorationApiResponse> ChangeDecoration(int64_t userElementId, int64_t userDecorationId);
Observable<ElementBuyDecorationApiResponse> BuyDecoration(int64_t decorationId, bool canBuyFree);

}  // namespace velmora::APIConnection
