// Asks whether to offer to become a couple, or whether to part.
#pragma once

#include <string>

#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct CoupleDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  std::string message;             // This and what follows is for parting only.
  bool isAfterSelectItem = false;  // A parting present has been chosen.
  int64_t presentShopItemId = 0;
  bool isShowConfirmDetailToggle = false;  // OK stays grey until it is ticked.
};

using CoupleDialogResponse = CommonDialogResponse;

namespace CoupleDialogFactory {
Observable<CoupleDialogResponse> CreateOffer(CoupleDialogRequest request);
Observable<CoupleDialogResponse> CreateWithdraw(CoupleDialogRequest request);
}  // namespace CoupleDialogFactory

}  // namespace velmora
