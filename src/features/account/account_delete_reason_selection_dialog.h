// Asks why the player is leaving.
#pragma once

#include "ui/dialogs/common_dialog.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct AccountDeleteReasonSelectionDialogRequest : GenericDialogParamBase {};

struct AccountDeleteReasonSelectionDialogResponse : CommonDialogResponse {
  int64_t accountDeleteReasonId = 0;
};

namespace AccountDeleteReasonSelectionDialogFactory {
Observable<AccountDeleteReasonSelectionDialogResponse> Create(AccountDeleteReasonSelectionDialogRequest request);
}  // namespace AccountDeleteReasonSelectionDialogFactory

}  // namespace velmora
