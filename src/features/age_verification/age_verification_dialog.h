// Uploads the picture of an identity document. Yes follows an upload.
#pragma once

#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct AgeVerificationDialogRequest : GenericDialogParamBase {};

using AgeVerificationDialogResponse = CommonDialogResponse;

namespace AgeVerificationDialogFactory {
Observable<AgeVerificationDialogResponse> Create(AgeVerificationDialogRequest request);
}

}  // namespace velmora
