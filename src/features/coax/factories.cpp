// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/coax/coax_box_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<CoaxBoxDialogResponse> CoaxBoxDialogFactory::Create(CoaxBoxDialogRequest) {
  return ViewNotBuiltYet("CoaxBoxDialogUIScript");
}

}  // namespace velmora
