// Sends the partner a set message about age verification. Yes once it is sent.
#pragma once

#include "master/enums/pair.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct SendFixedMessageDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  FixedMessageType fixedMessageType{};
};

using SendFixedMessageDialogResponse = CommonDialogResponse;

namespace SendFixedMessageDialogFactory {
Observable<SendFixedMessageDialogResponse> Create(SendFixedMessageDialogRequest request);
}

}  // namespace velmora
