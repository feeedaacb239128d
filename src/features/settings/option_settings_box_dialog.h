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

namespace OptionSettingsBoxDialogFactory {
Observable<OptionSettingsBoxDialogResponse> Create(OptionSettingsBoxDialogRequest request);
}

}  // namespace velmora
