// Edits whether the player's age is hidden, and answers with the settings as edited.
#pragma once

#include "records/user/account.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct UnpublishAgeDialogRequest : GenericDialogParamBase {
  UserOptionSettingsInfo userOptionSettings;
};

struct UnpublishAgeDialogResponse {
  UserOptionSettingsInfo userOptionSettings;
};

namespace UnpublishAgeDialogFactory {
Observable<UnpublishAgeDialogResponse> Create(UnpublishAgeDialogRequest request);
}

}  // namespace velmora
