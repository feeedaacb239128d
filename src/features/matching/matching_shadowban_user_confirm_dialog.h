// Warns of a user who is shadow-banned.
#pragma once

#include <string>

#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct MatchingShadowbanUserConfirmDialogRequest : GenericDialogParamBase {
  int64_t targetUserId = 0;
  std::string content;
  bool isShowOKButton = false;  // Yes and no, in place of a close button.
};

using MatchingShadowbanUserConfirmDialogResponse = CommonDialogResponse;

namespace MatchingShadowbanUserConfirmDialogFactory {
Observable<MatchingShadowbanUserConfirmDialogResponse> Create(MatchingShadowbanUserConfirmDialogRequest request);
}

}  // namespace velmora
