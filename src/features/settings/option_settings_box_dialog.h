// The settings menu.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct OptionSettingsBoxDialogRequest : GenericDialogParamBase {
  bool isShowAgeVerificationButton = false;
  bool isShowResidenceAreaButton = false;
  bool isShowLanguageButton = false;
  bool isShowAccountDeleteButton = false;
};

struct OptionSettingsBoxDialogResponse {};

// The menu's row is this tall with so many of its four optional buttons shown.
float OptionSettingsBoxRowHeight(int shownOptionalButtons);

namespace OptionSettingsBoxDialogFactory {
Observable<OptionSettingsBoxDialogResponse> Create(OptionSettingsBoxDialogRequest request);
}

}  // namespace velmora
