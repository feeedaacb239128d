// Offers the text and the link of an invitation for sharing.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct InviteEventMB;

struct InviteShareDialogRequest : GenericDialogParamBase {
  const InviteEventMB* inviteEvent = nullptr;
};

struct InviteShareDialogResponse {};

namespace InviteShareDialogFactory {
Observable<InviteShareDialogResponse> Create(InviteShareDialogRequest request);
}

}  // namespace velmora
