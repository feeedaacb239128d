#include "features/age_verification/age_verification_dialog.h"

#include "ui/framework/factory.h"

namespace velmora {

Observable<AgeVerificationDialogResponse> AgeVerificationDialogFactory::Create(AgeVerificationDialogRequest) {
  return ViewNotBuiltYet("AgeVerificationDialogUIScript");
}

}  // namespace velmora
