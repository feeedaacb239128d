// Asks whether to pair with the user who was found nearby.
#pragma once

#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct GpsMatchingConfirmDialogRequest : GenericDialogParamBase {
  int64_t foundUserId = 0;
};

using GpsMatchingConfirmDialogResponse = CommonDialogResponse;

namespace GpsMatchingConfirmDialogFactory {
Observable<GpsMatchingConfirmDialogResponse> Create(GpsMatchingConfirmDialogRequest request);
}

}  // namespace velmora
