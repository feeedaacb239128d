// Asks whether to offer to become buddies.
#pragma once

#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct BuddyOfferDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
};

using BuddyOfferDialogResponse = CommonDialogResponse;

namespace BuddyOfferDialogFactory {
Observable<BuddyOfferDialogResponse> Create(BuddyOfferDialogRequest request);
}

}  // namespace velmora
