// Announces that someone whom the player invited has joined.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct InviteCompletedDialogRequest : GenericDialogParamBase {
  int64_t invitedUserId = 0;
};

struct InviteCompletedDialogResponse {};

namespace InviteCompletedDialogFactory {
Observable<InviteCompletedDialogResponse> Create(InviteCompletedDialogRequest request);
Observable<InviteCompletedDialogResponse> Push(InviteCompletedDialogRequest request);
bool IsStacked(int64_t invitedUserId);
}  // namespace InviteCompletedDialogFactory

}  // namespace velmora
