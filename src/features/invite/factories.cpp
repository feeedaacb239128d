// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/invite/invite_detail_dialog.h"
#include "features/invite/invite_event_dialog.h"
#include "features/invite/invite_share_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<InviteDetailDialogResponse> InviteDetailDialogFactory::Create(InviteDetailDialogRequest) {
  return ViewNotBuiltYet("InviteDetailDialogUIScript");
}

Observable<InviteEventDialogResponse> InviteEventDialogFactory::Create(InviteEventDialogRequest) {
  return ViewNotBuiltYet("InviteEventDialogUIScript");
}

Observable<InviteShareDialogResponse> InviteShareDialogFactory::Create(InviteShareDialogRequest) {
  return ViewNotBuiltYet("InviteShareDialogUIScript");
}

}  // namespace velmora
