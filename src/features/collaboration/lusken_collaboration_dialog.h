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

using LuskenCollaborationDialogResponse = CommonDialogResponse;

namespace LuskenCollaborationDialogFactory {
Observable<LuskenCollaborationDialogResponse> Create(LuskenCollaborationDialogRequest request);
}

}  // namespace velmora
