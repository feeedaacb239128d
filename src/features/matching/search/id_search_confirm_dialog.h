// Shows the user who was found by player id, and can send them an offer.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct IdSearchConfirmDialogRequest : GenericDialogParamBase {
  int64_t userId = 0;
};

struct IdSearchConfirmDialogResponse {
  bool isSendOffer = false;
};

namespace IdSearchConfirmDialogFactory {
Observable<IdSearchConfirmDialogResponse> Create(IdSearchConfirmDialogRequest request);
}

}  // namespace velmora
