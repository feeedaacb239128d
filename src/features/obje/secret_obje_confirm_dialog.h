// A message or a question about secret objes.
#pragma once

#include <string>

#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct SecretObjeConfirmDialogRequest : GenericDialogParamBase {
  bool isShowOKButton = false;
  std::string content;
};

using SecretObjeConfirmDialogResponse = CommonDialogResponse;

namespace SecretObjeConfirmDialogFactory {
Observable<SecretObjeConfirmDialogResponse> Create(SecretObjeConfirmDialogRequest request);
}

}  // namespace velmora
