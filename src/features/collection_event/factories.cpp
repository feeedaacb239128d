// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/collection_event/collection_event_home_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<CollectionEventHomeDialogResponse> CollectionEventHomeDialogFactory::Create(
    CollectionEventHomeDialogRequest) {
  return ViewNotBuiltYet("CollectionEventHomeDialogUIScript");
}

}  // namespace velmora
