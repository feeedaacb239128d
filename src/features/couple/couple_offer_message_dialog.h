// Asks for the message that goes with a couple offer, the reply to one, or a parting.
#pragma once

#include <optional>
#include <string>

#include "ui/framework/view_params.h"

namespace velmora {

struct CoupleOfferMessageDialogRequest : GenericDialogParamBase {
  bool isReceived = false;
  bool isAccept = false;
  std::string message;  // The partner's.
  int64_t shareUserId = 0;
  bool isWithdraw = false;
};

struct CoupleOfferMessageDialogResponse {
  std::optional<std::string> message;  // Absent when the dialog was closed.
};

namespace CoupleOfferMessageDialogFactory {
Observable<CoupleOfferMessageDialogResponse> Create(CoupleOfferMessageDialogRequest request);
}

}  // namespace velmora
