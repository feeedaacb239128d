// Prepares the player for the system's question about tracking. It can only be confirmed.
#pragma once

#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct AdvertisingConfirmDialogRequest : GenericDialogParamBase {};

using AdvertisingConfirmDialogResponse = CommonDialogResponse;

namespace AdvertisingConfirmDialogFactory {
Observable<AdvertisingConfirmDialogResponse> Create(AdvertisingConfirmDialogRequest request);
}

}  // namespace velmora
