// The common dialog with a field. It checks nothing.
#pragma once

#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct CommonInputDialogRequest : CommonDialogRequest {
  std::string input;
  std::string placeholder;
};

struct CommonInputDialogResponse : CommonDialogResponse {
  // Empty after No.
  std::string input;
};

namespace CommonInputDialogFactory {
Observable<CommonInputDialogResponse> Create(CommonInputDialogRequest request);
}

}  // namespace velmora
