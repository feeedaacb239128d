// Lists the pair offers that the player has received.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct MatchingReceivedPairOfferDialogRequest : GenericDialogParamBase {};

struct MatchingReceivedPairOfferDialogResponse {
  int64_t userGardenId = 0;  // Of a pair formed by accepting one, else 0.
};

namespace MatchingReceivedPairOfferDialogFactory {
Observable<MatchingReceivedPairOfferDialogResponse> Create(MatchingReceivedPairOfferDialogRequest request);
}

}  // namespace velmora
