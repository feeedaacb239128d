// Lists the invitation events.
#pragma once

#include <vector>

#include "records/user/user_data.h"

#include "ui/framework/view_params.h"

namespace velmora {

struct InviteEventDialogRequest : GenericDialogParamBase {};

struct InviteEventDialogResponse {};

struct InviteEventMB;

// In table order; one that starts now is running, one that ends now is not.
std::vector<const InviteEventMB*> RunningInviteEvents(DateTime now);
// The player's invitations through the event, and their own arrival by it.
int InviteCountOf(const UserDataInfo& data, int64_t inviteEventId);

namespace InviteEventDialogFactory {
Observable<InviteEventDialogResponse> Create(InviteEventDialogRequest request);
}

}  // namespace velmora
