// Announces that a profile item has been opened. The queued notice is dropped when the partner is gone.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct ProfileOpenedDialogRequest : GenericDialogParamBase {
  int64_t profileId = 0;
  int64_t shareUserId = 0;
};

struct ProfileOpenedDialogResponse {};

namespace ProfileOpenedDialogFactory {
Observable<ProfileOpenedDialogResponse> Create(ProfileOpenedDialogRequest request);
Observable<ProfileOpenedDialogResponse> Push(ProfileOpenedDialogRequest request);
bool IsStacked(int64_t shareUserId, int64_t profileId);
}  // namespace ProfileOpenedDialogFactory

}  // namespace velmora
