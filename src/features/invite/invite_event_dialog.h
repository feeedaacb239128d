// Lists the invitation events.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct InviteEventDialogRequest : GenericDialogParamBase {};

struct InviteEventDialogResponse {};

namespace InviteEventDialogFactory {
Observable<InviteEventDialogResponse> Create(InviteEventDialogRequest request);
}

}  // namespace velmora
