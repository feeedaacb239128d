// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/matching/fashion_check_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<FashionCheckDialogResponse> FashionCheckDialogFactory::Create(FashionCheckDialogRequest) {
  return ViewNotBuiltYet("FashionCheckDialogUIScript");
}

}  // namespace velmora
