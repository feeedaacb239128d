// Tells the player that the review of their document passed, or why it failed.
#pragma once

#include "master/enums/user.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct AgeVerificationResultDialogRequest : GenericDialogParamBase {
  CertImageStatusType certImageStatus{};
  int ngReason = 0;
};

struct AgeVerificationResultDialogResponse {};

namespace AgeVerificationResultDialogFactory {
Observable<AgeVerificationResultDialogResponse> Create(AgeVerificationResultDialogRequest request);
Observable<AgeVerificationResultDialogResponse> Push(AgeVerificationResultDialogRequest request);
bool IsStacked();
}  // namespace AgeVerificationResultDialogFactory

}  // namespace velmora
