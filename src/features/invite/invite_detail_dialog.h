// The web page of an invitation event.
#pragma once

#include "ui/dialogs/web_view_dialog.h"

namespace velmora {

struct InviteEventMB;

// Close has to stay first, because a response built with no result takes the value 0.
enum class InviteDetailDialogResultType { Close, Invite };

struct InviteDetailDialogRequest : WebViewDialogRequest {
  // Not owned and may be null; the dialog then takes the limit as 0.
  const InviteEventMB* inviteEvent = nullptr;
  int inviteCount = 0;
};

struct InviteDetailDialogResponse {
  InviteDetailDialogResultType result{};
};

namespace InviteDetailDialogFactory {
Observable<InviteDetailDialogResponse> Create(InviteDetailDialogRequest request);
}

}  // namespace velmora
