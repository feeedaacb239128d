// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/present/present_history_box_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<PresentHistoryBoxDialogResponse> PresentHistoryBoxDialogFactory::Create(PresentHistoryBoxDialogRequest) {
  return ViewNotBuiltYet("PresentHistoryBoxDialogUIScript", DialogOptions{.displayingOnDialog = false});
}

}  // namespace velmora
