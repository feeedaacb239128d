// Explains age verification. Yes asks to go on to the upload.
#pragma once

#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct AgeVerificationConfirmDialogRequest : GenericDialogParamBase {
  bool isAgeVerified = false;
};

using AgeVerificationConfirmDialogResponse = CommonDialogResponse;

namespace AgeVerificationConfirmDialogFactory {
Observable<AgeVerificationConfirmDialogResponse> Create(AgeVerificationConfirmDialogRequest request);
}

}  // namespace velmora
