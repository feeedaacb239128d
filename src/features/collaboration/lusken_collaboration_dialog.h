// The web page of a collaboration. Yes asks to take part.
#pragma once

#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/web_view_dialog.h"

namespace velmora {

struct LuskenCollaborationMB;

struct LuskenCollaborationDialogRequest : WebViewDialogRequest {
  const LuskenCollaborationMB* luskenCollaboration = nullptr;
  bool isVisibleCollaborationPanel = false;
};

// Closing the page answers No.
struct LuskenCollaborationDialogResponse : CommonDialogResponse {
  LuskenCollaborationDialogResponse() { result = CommonDialogResultType::No; }
};

namespace LuskenCollaborationDialogFactory {
Observable<LuskenCollaborationDialogResponse> Create(LuskenCollaborationDialogRequest request);
}

}  // namespace velmora
