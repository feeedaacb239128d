// Tells that this version of the app is no longer accepted.
#pragma once

#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct UpdateAnnouncementDialogRequest : GenericDialogParamBase {
  // The update page. With one the dialog can only lead there; without, it can only be closed.
  std::string url;
};

namespace UpdateAnnouncementDialogFactory {
// Yes when the player chose the link.
Observable<CommonDialogResponse> Create(UpdateAnnouncementDialogRequest request);
}  // namespace UpdateAnnouncementDialogFactory

}  // namespace velmora
