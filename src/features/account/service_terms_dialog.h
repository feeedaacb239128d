// The terms, for a player who has not accepted them on this device. There is no way past it but consent.
#pragma once

#include "ui/dialogs/common_dialog.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct ServiceTermsDialogRequest : GenericDialogParamBase {
  bool isJapaneseVersion = false;
};

using ServiceTermsDialogResponse = CommonDialogResponse;

namespace ServiceTermsDialogFactory {
Observable<ServiceTermsDialogResponse> Create(ServiceTermsDialogRequest request);
}  // namespace ServiceTermsDialogFactory

}  // namespace velmora
