// Edits how the avatar is displayed, and answers with the settings as edited.
#pragma once

#include "records/user/account.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct AvatarOptionSettingsDialogRequest : GenericDialogParamBase {
  UserOptionSettingsInfo userOptionSettingsInfo;
};

struct AvatarOptionSettingsDialogResponse {
  UserOptionSettingsInfo userOptionSettingsInfo;
};

namespace AvatarOptionSettingsDialogFactory {
Observable<AvatarOptionSettingsDialogResponse> Create(AvatarOptionSettingsDialogRequest request);
}

}  // namespace velmora
